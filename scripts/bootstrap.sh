#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing) and builds.
# Used by ./play.sh and ./test.sh; safe to run again.
#
#   scripts/bootstrap.sh game   builds the game alone
#   scripts/bootstrap.sh all    builds the game and every test (the default)
#
# Prints one line for each step; the full output of apt and of the build goes
# to setup.log in the build folder (this run's; the run before is kept in
# setup.previous.log). When a step fails, its first error lines and its last
# lines are shown.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

case "${1:-all}" in
  game) targets=(--target pellorin); what="the game" ;;
  all)  targets=();                  what="the game and its tests" ;;
  *)    echo "usage: $0 [game|all]" >&2; exit 2 ;;
esac

packages=(g++ cmake make pkg-config qt6-base-dev qt6-translations-l10n
          libsndfile1-dev libsdl2-dev libxcb1-dev fonts-quicksand fonts-comic-neue fonts-dejavu-core)

build="${PELLORIN_BUILD_DIR:-$here/build}"
user=$(id -un)
have_sudo=false
command -v sudo >/dev/null 2>&1 && have_sudo=true

# Quotes a word for a shell, only when it needs it.
quoted() {
  case "$1" in
    '' | *[!A-Za-z0-9_./:+@=,%-]*) printf "'%s'" "${1//\'/\'\\\'\'}" ;;
    *) printf '%s' "$1" ;;
  esac
}

# Prints the commands that run the shell command $1 as root: through su (root's
# password) and, where sudo is installed, through sudo for an account that may
# use it (where root has no password, as on Ubuntu, su cannot work).
as_root_commands() {
  echo
  echo "  su -c $(quoted "$1")"
  if $have_sudo; then
    echo
    echo "or, where root has no password, from an account that may use sudo:"
    echo
    echo "  sudo sh -c $(quoted "$1")"
  fi
  echo
  echo "then run this command again."
}

# The build folder must be writable all through (root may have built it first);
# when it does not exist yet, the nearest folder above it must be.
unwritable=
if [ -e "$build" ]; then
  unwritable=$(find "$build" ! -writable -print -quit 2>/dev/null || true)
else
  at=$(dirname "$build")
  while [ ! -e "$at" ]; do at=$(dirname "$at"); done
  [ -w "$at" ] || unwritable=$at
fi
if [ -n "$unwritable" ]; then
  owner=$(stat -c %U "$unwritable" 2>/dev/null || echo "another account")
  {
    if [ "$unwritable" = "$build" ]; then
      echo "The build folder $build belongs to $owner, and this account ($user) cannot write in it."
    elif [ -e "$build" ]; then
      echo "The build folder $build holds $unwritable, which belongs to $owner; this account ($user) cannot write it."
    else
      echo "The build folder $build cannot be made: $unwritable belongs to $owner, and this account ($user) cannot write in it."
    fi
    if [ -e "$build" ]; then
      echo "Give the build folder to $user with:"
      as_root_commands "chown -R $(quoted "$user"): $(quoted "$build")"
    else
      echo "Make it for $user with:"
      as_root_commands "mkdir -p $(quoted "$build") && chown $(quoted "$user"): $(quoted "$build")"
    fi
  } >&2
  exit 1
fi

mkdir -p "$build"
log="$build/setup.log"
if [ -e "$log" ]; then mv -f "$log" "$build/setup.previous.log"; fi
echo "==== $(date '+%F %T') $0 ${1:-all}" >"$log"

# Shows why a step failed: its exit status, its first error lines when they
# are above its last lines, and its last lines. $1 status, $2 the step's
# first line in the log, $3 the step.
step_failed() {
  local shown=30 total errors
  total=$(tail -n +"$2" "$log" | wc -l)
  echo "That step failed (exit status $1): $3"
  if [ "$total" -gt "$shown" ]; then
    errors=$(tail -n +"$2" "$log" | head -n "$((total - shown))" |
             grep -m 5 -E '(^|: )(fatal )?error:|CMake Error|^E: |undefined reference' || true)
    if [ -n "$errors" ]; then
      echo "Its first error lines:"
      printf '%s\n' "$errors"
      echo "..."
    fi
    echo "Its last $shown lines:"
  else
    echo "Its output:"
  fi
  tail -n +"$2" "$log" | tail -n "$shown"
  echo "The full output is in $log"
}

# Runs a command with its output in the log; on failure says why and stops.
# Nothing reads the terminal: a question nobody can see would hang the step.
logged() {
  local status=0 from
  echo "---- $(date +%T) $*" >>"$log"
  from=$(( $(wc -l <"$log") + 1 ))
  "$@" </dev/null >>"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    step_failed "$status" "$from" "$*" >&2
    exit "$status"
  fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 1 ]; then
  counted="1 Debian package"
else
  counted="${#missing[@]} Debian packages"
fi

# Says why this account cannot install the packages and how root can, then stops.
cannot_install() {
  {
    if [ ${#missing[@]} -eq 1 ]; then
      echo "This Debian package is needed and not installed: ${missing[*]}"
      echo "It cannot be installed from this account ($1). Install it as root with:"
    else
      echo "These Debian packages are needed and not installed: ${missing[*]}"
      echo "They cannot be installed from this account ($1). Install them as root with:"
    fi
    as_root_commands "apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
  } >&2
  exit 1
}

# Whether sudo may let this account in: Debian's and Ubuntu's sudoers let in
# the groups sudo and admin, others the group wheel. sudo cannot say so itself
# before it has asked for a password.
in_sudo_group() {
  local g
  for g in $(id -Gn); do
    case "$g" in sudo | admin | wheel) return 0 ;; esac
  done
  return 1
}

if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    $have_sudo || cannot_install "sudo is not installed"
    # Without a password first. sudo does not tell a user it would refuse
    # from one it would let in after a password, so with a terminal it asks,
    # and its refusal ends in the message below.
    if ! sudo -n true 2>/dev/null; then
      said=$(LC_ALL=C sudo -n -l 2>&1 || true)
      case "$said" in
        *"may not run sudo"* | *"not in the sudoers"* | *"not allowed"*)
          cannot_install "sudo does not let $user run commands as root" ;;
      esac
      in_sudo_group ||
        cannot_install "sudo lets in the members of the groups sudo, admin and wheel; $user is in none of them"
      if ! { : </dev/tty; } 2>/dev/null; then
        cannot_install "sudo asks for a password, and there is no terminal to type it on"
      fi
      if [ ${#missing[@]} -eq 1 ]; then
        echo "1 Debian package is missing; sudo asks for your password to install it."
      else
        echo "$counted are missing; sudo asks for your password to install them."
      fi
      sudo -v || cannot_install "sudo refused"
    fi
    as_root=(sudo)
  fi
  echo "Installing $counted: ${missing[*]}"
  logged "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get update -q
  logged "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 \
      -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}"
fi

echo "Building $what (full output in $log)"
logged cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
logged cmake --build "$build" -j"$(nproc)" "${targets[@]}"
