#!/usr/bin/env bash
# Sets up what is missing, builds the game and every test, and runs the tests headless.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/scripts/bootstrap.sh" all
echo "Running the tests"
export QT_QPA_PLATFORM=offscreen
cd "${PELLORIN_BUILD_DIR:-$here/build}"
ctest --output-on-failure -j"$(nproc)" "$@"
