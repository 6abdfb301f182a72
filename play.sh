#!/usr/bin/env bash
# Sets up what is missing, builds and starts the game.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/scripts/bootstrap.sh"
exec "${PELLORIN_BUILD_DIR:-$here/build}/pellorin" "$@"
