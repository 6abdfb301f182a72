#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing) and builds.
# Used by ./play.sh and ./test.sh; safe to run again.
#
#   scripts/bootstrap.sh game   builds the game alone
#   scripts/bootstrap.sh all    builds the game and every test (the default)
#
# Prints one line for each step; the full output of apt and of the build goes
# to setup.log in the build folder (each run appended), and its last lines are
# shown when a step fails.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

case "${1:-all}" in
  game) targets=(--target pellorin); what="the game" ;;
  all)  targets=();                  what="the game and its tests" ;;
  *)    echo "usage: $0 [game|all]" >&2; exit 2 ;;
esac

packages=(g++ cmake make pkg-config qt6-base-dev qt6-translations-l10n
          libsndfile1-dev libsdl2-dev libxcb1-dev fonts-quicksand fonts-comic-neue)

build="${PELLORIN_BUILD_DIR:-$here/build}"
mkdir -p "$build"
log="$build/setup.log"
echo "==== $(date '+%F %T') $0 ${1:-all}" >>"$log"

# Runs a command with its output in the log; on failure shows the log's end.
# Nothing reads the terminal: a question nobody can see would hang the step.
logged() {
  local status=0
  echo "---- $(date +%T) $*" >>"$log"
  "$@" </dev/null >>"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "That step failed (exit code $status). The last lines of $log:" >&2
    tail -n 30 "$log" >&2
    exit "$status"
  fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Says why this account cannot install the packages and how root can, then stops.
cannot_install() {
  cat >&2 <<EOF
These Debian packages are needed and not installed: ${missing[*]}
They cannot be installed from this account ($1). Install them as root with:

  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'

then run this command again.
EOF
  exit 1
}

if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || cannot_install "sudo is not installed"
    # Without a password first. sudo does not tell a user it would refuse
    # from one it would let in after a password, so with a terminal it asks,
    # and its refusal ends in the message below.
    if ! sudo -n true 2>/dev/null; then
      said=$(LC_ALL=C sudo -n -l 2>&1 || true)
      case "$said" in
        *"may not run sudo"* | *"not in the sudoers"* | *"not allowed"*)
          cannot_install "sudo does not let $(id -un) run commands as root" ;;
      esac
      if ! { : </dev/tty; } 2>/dev/null; then
        cannot_install "sudo asks for a password, and there is no terminal to type it on"
      fi
      echo "${#missing[@]} Debian packages are missing; sudo asks for your password to install them."
      sudo -v || cannot_install "sudo refused"
    fi
    as_root=(sudo)
  fi
  echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  logged "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get update -q
  logged "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 \
      -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}"
fi

echo "Building $what (full output in $log)"
logged cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
logged cmake --build "$build" -j"$(nproc)" "${targets[@]}"
