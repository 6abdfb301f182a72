#!/usr/bin/env bash
# Sets up what is missing, builds the game alone and starts it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/scripts/bootstrap.sh" game
echo "Starting the game"
exec "${PELLORIN_BUILD_DIR:-$here/build}/pellorin" "$@"
