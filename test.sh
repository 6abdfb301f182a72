#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test headless.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/scripts/bootstrap.sh"
export QT_QPA_PLATFORM=offscreen
cd "${PELLORIN_BUILD_DIR:-$here/build}"
ctest --output-on-failure -j"$(nproc)" "$@"
