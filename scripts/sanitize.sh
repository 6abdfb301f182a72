#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/ (apart from the ordinary build) and runs every test headless.
# Qt's own allocations that live to the end count as leaks: leak checks are off
# unless PELLORIN_LEAKS=1.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir="${PELLORIN_ASAN_DIR:-$here/build-asan}"
flags="-fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"
cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$dir" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=${PELLORIN_LEAKS:-0}:detect_stack_use_after_return=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$dir"
ctest --output-on-failure -j"$(nproc)" "$@"
