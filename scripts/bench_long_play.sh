#!/usr/bin/env bash
# Memory over long play: builds the long-play driver and plays solo games
# headless with the automatic phrase, each lost at the eighth strike and
# cleared with "NUEVO JUEGO". Prints the resident memory (and the heap in use
# and the live objects) every tenth game, then how much the resident memory
# grew between game 20 and game 120 and the slope in kB per game.
#
#   scripts/bench_long_play.sh [games]     (default 150, at least 120 for the slope)
#
# A benchmark, not a test: the figures depend on the machine and the Qt build.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PELLORIN_BUILD_DIR:-$here/build}"
games="${1:-150}"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_long_play -j"$(nproc)" >/dev/null

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

# The driver plays no sound; the dummy driver keeps SDL away
# from any sound server all the same.
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$runtime" HOME="$runtime" \
QT_LOGGING_RULES='qt.qpa.*=false' \
    "$build/tests/bench_long_play" "$games" 2> >(grep -v 'This plugin does not support' >&2)
