#!/usr/bin/env bash
# Runs ./test.sh once more on Debian 13 ("trixie"), in a fresh chroot.
#
# Needs root (debootstrap, mount and chroot) and the Debian mirror named in
# this machine's own apt sources. Installs debootstrap when it is missing, as
# scripts/bootstrap.sh installs the game's packages. Takes about 2 minutes.
#
#   scripts/test_debian13.sh [ctest arguments...]
#
# The chroot gets a fresh clone of this repository's current commit (changes
# not committed are not in it) and only /proc, /dev/pts and /dev/shm mounted;
# they are unmounted and the chroot removed on every exit, a failure or an
# interruption included. Nothing is kept in the repository. Every line the
# chroot prints starts with "[debian 13] "; the exit status is that of
# ./test.sh inside.
#
# PELLORIN_DEBIAN_MIRROR overrides the mirror; the chroot is made in TMPDIR
# (default /var/tmp).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tag="[debian 13]"

say() { echo "$tag $*"; }
fail() { echo "$tag $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "This needs root (debootstrap, mount and chroot): run it as root or with sudo."

# The first Debian archive of this machine's apt sources, deb822 or one-line
# style; security, updates and backports archives are passed over.
own_mirror() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -r "$f" ] || continue
    awk '
      function flush() {
        main = 0
        m = split(suites, ss, " ")
        for (j = 1; j <= m; j++) if (ss[j] !~ /-(security|updates|backports)$/) main = 1
        if (types ~ /(^| )deb( |$)/ && enabled != "no" && main)
          for (i = 1; i <= n; i++) if (uris[i] !~ /security/) { print uris[i]; found = 1; exit }
        types = ""; suites = ""; enabled = ""; n = 0
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      { key = tolower($1); sub(/:$/, "", key); $1 = "" ; sub(/^ +/, "") }
      key == "types"   { types = $0 }
      key == "suites"  { suites = $0 }
      key == "enabled" { enabled = tolower($0) }
      key == "uris"    { n = split($0, uris, " ") }
      END { if (!found) flush() }
    ' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -r "$f" ] || continue
    sed -E -n 's/^[ \t]*deb[ \t]+(\[[^]]*\][ \t]+)?([^ \t]+)[ \t]+([^ \t]+).*/\2 \3/p' "$f" |
      awk '$1 !~ /security/ && $2 !~ /-(security|updates|backports)/ { print $1 }'
  done
}

mirror=${PELLORIN_DEBIAN_MIRROR:-$(own_mirror | head -n 1)}
[ -n "$mirror" ] || fail "No Debian mirror in /etc/apt/sources.list or /etc/apt/sources.list.d: set PELLORIN_DEBIAN_MIRROR."
commit=$(git -C "$here" rev-parse HEAD)

work=$(mktemp -d "${TMPDIR:-/var/tmp}/pellorin-debian13.XXXXXX")
root="$work/root"
log="$work/steps.log"

# The mount points under the chroot, innermost first (debootstrap mounts some
# of its own while it works, and a failure can leave them behind).
mounts_under_root() {
  awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/mounts | sort -r
}

# Undoes everything on every exit: processes left in the chroot, the mounts,
# then the chroot itself, but only once nothing is mounted under it any more.
cleanup() {
  local status=$? pid m left
  trap - EXIT INT TERM HUP
  if [ -n "$child" ]; then
    kill "$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  fi
  for pid in /proc/[0-9]*; do
    if [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ]; then
      kill -9 "${pid#/proc/}" 2>/dev/null || true
    fi
  done
  for m in $(mounts_under_root); do
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done
  left=$(mounts_under_root)
  if [ -n "$left" ]; then
    echo "$tag Still mounted, so $work is left in place: $left" >&2
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Runs a step with its output in the log; on failure shows the log's end.
# Long steps run in the background so that a signal ends the script at once
# (bash runs a trap only once the command in the foreground has ended).
child=
logged() {
  local status=0
  echo "---- $(date +%T) $*" >>"$log"
  "$@" </dev/null >>"$log" 2>&1 &
  child=$!
  wait "$child" || status=$?
  child=
  if [ "$status" -ne 0 ]; then
    echo "$tag That step failed (exit code $status). The last lines of its output:" >&2
    tail -n 30 "$log" | sed "s/^/$tag /" >&2
    exit "$status"
  fi
}

seconds() { echo $(( $(date +%s) - $1 )); }

if ! command -v debootstrap >/dev/null 2>&1; then
  say "Installing debootstrap"
  logged env DEBIAN_FRONTEND=noninteractive apt-get update -q
  logged env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o Dpkg::Use-Pty=0 debootstrap
fi

say "Making a Debian 13 chroot from $mirror"
t=$(date +%s)
logged debootstrap --variant=minbase trixie "$root" "$mirror"
t_debootstrap=$(seconds "$t")

say "Cloning commit ${commit:0:12} into it"
logged git clone -q --no-checkout "$here" "$root/src"
logged git -C "$root/src" fetch -q "$here" HEAD
logged git -C "$root/src" checkout -q --detach "$commit"

cp -L /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
ln -sf pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"

say "Running ./test.sh in it"
echo "$tag ================================================================"
t=$(date +%s)
(
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /src && exec ./test.sh "$@"' test.sh "$@" </dev/null 2>&1 |
    sed -u "s/^/$tag /"
  exit "${PIPESTATUS[0]}"
) &
child=$!
status=0
wait "$child" || status=$?
child=
t_run=$(seconds "$t")
echo "$tag ================================================================"

# The package installation's share of the run, from the set-up's own log.
t_install=$(awk '/^---- [0-9:]+ .*apt-get update/ { split($2, a, ":"); s = a[1]*3600 + a[2]*60 + a[3] }
                 /^---- [0-9:]+ cmake -S/ && s { split($2, a, ":"); print a[1]*3600 + a[2]*60 + a[3] - s; exit }' \
            "$root/src/build/setup.log" 2>/dev/null || true)
if [ -n "$t_install" ]; then
  times="debootstrap ${t_debootstrap} s, packages ${t_install} s, build and tests $((t_run - t_install)) s"
else
  times="debootstrap ${t_debootstrap} s, set-up, build and tests ${t_run} s"
fi
if [ "$status" -eq 0 ]; then
  say "./test.sh passed on Debian 13 ($times)"
else
  say "./test.sh FAILED on Debian 13 with exit code $status ($times)"
fi
exit "$status"
