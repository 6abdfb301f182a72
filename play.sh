#!/usr/bin/env bash
# Sets up what is missing, builds the game alone and starts it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/scripts/bootstrap.sh" game
# Built first either way, so that the next start from a desktop is quick.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TEXT'
The game is built, but it needs a graphical desktop session to start: neither
DISPLAY nor WAYLAND_DISPLAY is set (as over SSH or on a text console). Run
./play.sh again from a terminal in your desktop session.
TEXT
  exit 1
fi
echo "Starting the game"
exec "${PELLORIN_BUILD_DIR:-$here/build}/pellorin" "$@"
