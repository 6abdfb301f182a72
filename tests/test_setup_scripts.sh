#!/usr/bin/env bash
# Runs play.sh, test.sh and scripts/bootstrap.sh with stand-ins for id,
# dpkg-query, sudo, su, apt-get, cmake and ctest, and a PATH that holds nothing
# else but a few plain tools: nothing is installed or built, and the account
# running the test (root in CI) does not matter.
#
#   tests/test_setup_scripts.sh SOURCE_FOLDER
set -uo pipefail
src=$(cd "${1:?usage: $0 SOURCE_FOLDER}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The plain tools the scripts use, and nothing else of the system.
mkdir -p "$tmp/sys" "$tmp/fake" "$tmp/fakesudo"
for t in bash sh env cat grep tail head wc date mkdir mv rm find stat dirname nproc true; do
  ln -s "$(type -P "$t")" "$tmp/sys/$t"
done
setsid=$(command -v setsid)

cat >"$tmp/fake/id" <<'EOF'
#!/bin/sh
case "$*" in
  -u) echo "${FAKE_UID:-1000}" ;;
  -un) echo "${FAKE_USER:-alice}" ;;
  -Gn) echo "${FAKE_GROUPS:-alice users}" ;;
  *) echo "id stand-in: $*" >&2; exit 2 ;;
esac
EOF
cat >"$tmp/fake/dpkg-query" <<'EOF'
#!/bin/sh
for p in "$@"; do :; done
for m in $FAKE_MISSING; do
  if [ "$m" = "$p" ]; then echo "dpkg-query: no packages found matching $p" >&2; exit 1; fi
done
printf 'install ok installed'
EOF
cat >"$tmp/fake/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $*" >>"$CALLS"
EOF
cat >"$tmp/fake/su" <<'EOF'
#!/bin/sh
echo "su $*" >>"$CALLS"
[ "$1" = -c ] && exec sh -c "$2"
exit 1
EOF
# FAKE_SUDO: "yes" lets in without a password, "refuse" asks for one and refuses.
cat >"$tmp/fakesudo/sudo" <<'EOF'
#!/bin/sh
echo "sudo $*" >>"$CALLS"
if [ "$FAKE_SUDO" = yes ]; then
  [ "$1" = -n ] && shift
  exec "$@"
fi
case "$*" in
  "-n true" | "-n -l") echo "sudo: a password is required" >&2 ;;
  *) echo "Sorry, user $(id -un) may not run sudo on here." >&2 ;;
esac
exit 1
EOF
# FAKE_FAIL: "configure" or "build" fails that step with the text of
# FAKE_FAIL_TEXT, "build-long" fails the build with a long compiler error.
cat >"$tmp/fake/cmake" <<'EOF'
#!/bin/sh
echo "cmake $*" >>"$CALLS"
step=configure
[ "$1" = --build ] && step=build
case "$FAKE_FAIL" in
  "$step") echo "$FAKE_FAIL_TEXT"; exit 1 ;;
  build-long)
    [ $step = build ] || exit 0
    echo "[ 40%] Building CXX object CMakeFiles/pellorin.dir/core/board.cpp.o"
    echo "In file included from /usr/include/c++/12/bits/ios_base.h:46,"
    echo "                 from /usr/include/c++/12/system_error:41,"
    echo "/src/core/board.cpp:12:5: error: 'Tablero' was not declared in this scope"
    i=0
    while [ $i -lt 60 ]; do echo "/src/core/board.cpp:12:5: note: candidate $i"; i=$((i + 1)); done
    echo "gmake: *** [Makefile:136: all] Error 2"
    exit 2 ;;
esac
EOF
cat >"$tmp/fake/ctest" <<'EOF'
#!/bin/sh
echo "ctest QT_QPA_PLATFORM=$QT_QPA_PLATFORM $*" >>"$CALLS"
EOF
chmod +x "$tmp/fake/"* "$tmp/fakesudo/"*

# run NAME SCRIPT ARGS... with FAKE_* and SUDO=1 (sudo installed) taken from the
# caller's variables; leaves the exit status in $status, the output in $out and
# the stand-ins' calls in $calls. No display, no terminal.
n=0
run() {
  local name=$1; shift
  n=$((n + 1))
  local path="$tmp/fake:$tmp/sys"
  [ "${SUDO:-0}" = 1 ] && path="$tmp/fakesudo:$path"
  CALLS="$tmp/calls.$n"
  : >"$CALLS"
  env -i PATH="$path" HOME="$tmp" LC_ALL=C CALLS="$CALLS" \
    PELLORIN_BUILD_DIR="${BUILD:-$tmp/build.$n}" \
    FAKE_UID="${FAKE_UID:-1000}" FAKE_GROUPS="${FAKE_GROUPS:-alice users}" \
    FAKE_MISSING="${FAKE_MISSING:-}" FAKE_SUDO="${FAKE_SUDO:-}" \
    FAKE_FAIL="${FAKE_FAIL:-}" FAKE_FAIL_TEXT="${FAKE_FAIL_TEXT:-}" \
    "$setsid" -w "$@" >"$tmp/out.$n" 2>&1 </dev/null
  status=$?
  out=$(cat "$tmp/out.$n")
  calls=$(cat "$CALLS")
  label="$name"
}
has() { [[ "$1" == *"$2"* ]]; }
expect_status() { [ "$status" -eq "$1" ] || fail "$label: exit status $status, not $1"$'\n'"$out"; }
expect_out() { has "$out" "$1" || fail "$label: no \"$1\" in"$'\n'"$out"; }
expect_no_out() { ! has "$out" "$1" || fail "$label: \"$1\" in"$'\n'"$out"; }

# The packages that the printed commands, run by a shell, hand to apt-get
# install; and that only su, sudo and apt-get ran.
packages_of_printed() {
  local line got
  while IFS= read -r line; do
    : >"$CALLS"
    env -i PATH="$tmp/fakesudo:$tmp/fake:$tmp/sys" CALLS="$CALLS" FAKE_SUDO=yes \
      sh -c "$line" </dev/null >/dev/null 2>&1 || { echo "failed: $line"; continue; }
    got=$(grep '^apt-get install' "$CALLS" | tr ' ' '\n' | grep -v -e '^-' -e '^apt-get$' -e '^install$' | tr '\n' ' ')
    grep -q '^apt-get update' "$CALLS" || got="(no update) $got"
    echo "${line%% *}: ${got% }"
  done < <(grep -E '^  (su|sudo) ' <<<"$out" | sed 's/^  //')
}

# --- The game's set-up builds the game alone; over no display it stops, after
# the build, with words for the user; the tests' set-up builds everything and
# runs headless.
run "play.sh without a display" "$src/play.sh"
expect_status 1
expect_out "needs a graphical desktop session"
expect_no_out "Starting the game"
expect_no_out "Installing"
build=$tmp/build.$n
[ "$calls" = "cmake -S $src -B $build -DCMAKE_BUILD_TYPE=RelWithDebInfo"$'\n'"cmake --build $build -j$(nproc) --target pellorin" ] ||
  fail "$label: the calls were"$'\n'"$calls"

run "test.sh" "$src/test.sh"
expect_status 0
[ "$(grep -c '^cmake --build' <<<"$calls")" = 1 ] && ! grep -q -- '--target' <<<"$calls" ||
  fail "$label: the build is not of every target:"$'\n'"$calls"
grep -q '^ctest QT_QPA_PLATFORM=offscreen' <<<"$calls" || fail "$label: no headless ctest in"$'\n'"$calls"

# --- Packages missing: who installs them, and the words for each case.
while IFS='|' read -r name uid sudo groups missing words sudo_ran; do
  FAKE_UID=$uid SUDO=$([ "$sudo" = none ] && echo 0 || echo 1) FAKE_SUDO=$sudo \
    FAKE_GROUPS=$groups FAKE_MISSING=$missing run "$name" "$src/scripts/bootstrap.sh" game
  expect_status 0
  expect_out "$words"
  got=$(grep '^apt-get install' <<<"$calls")
  [ "${got##*--force-confold }" = "$missing" ] || fail "$label: apt-get install was: $got"
  [ "$(grep -c '^sudo .*apt-get' <<<"$calls")" = "$sudo_ran" ] || fail "$label: sudo calls:"$'\n'"$calls"
  grep -q '^cmake --build' <<<"$calls" || fail "$label: not built"
done <<'EOF'
root, two missing|0|none|root|g++ fonts-comic-neue|Installing 2 Debian packages: g++ fonts-comic-neue|0
user whom sudo lets in, one missing|1000|yes|alice sudo|libsdl2-dev|Installing 1 Debian package: libsdl2-dev|2
EOF

# Those that cannot install: exit 1, nothing built, and commands that, run as
# printed, install exactly the missing packages.
while IFS='|' read -r name sudo groups missing reason commands; do
  SUDO=$([ "$sudo" = none ] && echo 0 || echo 1) FAKE_SUDO=$sudo FAKE_GROUPS=$groups \
    FAKE_MISSING=$missing run "$name" "$src/scripts/bootstrap.sh" game
  expect_status 1
  expect_out "$reason"
  expect_no_out "asks for your password"
  [ -z "$(grep -e '^apt-get' -e '^cmake' -e '^sudo -v' <<<"$calls")" ] || fail "$label: ran"$'\n'"$calls"
  got=$(packages_of_printed | tr '\n' ';')
  [ "$got" = "$commands" ] || fail "$label: the printed commands gave '$got', not '$commands'"$'\n'"$out"
done <<'EOF'
no sudo|none|alice users|g++ fonts-comic-neue|sudo is not installed|su: g++ fonts-comic-neue;
sudo refuses|refuse|alice users|qt6-base-dev|alice is in none of them|su: qt6-base-dev;sudo: qt6-base-dev;
sudo in the group but no terminal|refuse|alice sudo|make pkg-config|no terminal to type it on|su: make pkg-config;sudo: make pkg-config;
EOF

# --- A failed step: its exit status, its first error line although the tail
# is long, and nothing of the run before.
BUILD=$tmp/build.fail FAKE_FAIL=build FAKE_FAIL_TEXT="ld: error: an older run's failure" \
  run "a short failure" "$src/scripts/bootstrap.sh" game
expect_status 1
expect_out "an older run's failure"
BUILD=$tmp/build.fail FAKE_FAIL=configure FAKE_FAIL_TEXT="CMake Error at CMakeLists.txt:3 (find_package):" \
  run "the next run's failure" "$src/scripts/bootstrap.sh" game
expect_status 1
expect_out "That step failed (exit status 1): cmake -S"
expect_out "CMake Error at CMakeLists.txt:3"
expect_no_out "older run"
grep -qs "older run" "$tmp/build.fail/setup.previous.log" || fail "the run before is not kept in setup.previous.log"
! grep -q "older run" "$tmp/build.fail/setup.log" || fail "setup.log holds the run before"

FAKE_FAIL=build-long run "a long compiler error" "$src/scripts/bootstrap.sh" game
expect_status 2
expect_out "That step failed (exit status 2): cmake --build"
expect_out "Its first error lines:"$'\n'"/src/core/board.cpp:12:5: error: 'Tablero' was not declared in this scope"
expect_out "gmake: *** [Makefile:136: all] Error 2"

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed ($n runs)"
