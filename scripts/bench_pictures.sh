#!/usr/bin/env bash
# Benchmark of the background picture: for photo-like JPEGs of 1, 12, 48 and
# 108 megapixels (and an 800 x 600 one to compare with), prints the time from
# the load until the windows are painted and the resident memory then, with
# the picture shown by the game window from the settings file and chosen in
# the design window, stretched and at its own size. Each figure comes from a
# process of its own, headless. The JPEGs are made in a temporary folder.
#
#   scripts/bench_pictures.sh            (builds what it needs first)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${PELLORIN_BUILD_DIR:-$here/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$here/scripts/bootstrap.sh"
fi
cmake --build "$build" -j"$(nproc)" --target picture_bench >/dev/null
bench="$build/tests/picture_bench"

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES='qt.qpa.*=false'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

sizes=("800 600" "1152 864" "4000 3000" "8000 6000" "12000 9000")
printf '%-12s %7s %8s  %-18s %9s %9s %9s %9s\n' size MP "file MB" shown "load ms" "RSS MB" "peak MB" "vs 0.48"
declare -A base
for s in "${sizes[@]}"; do
  read -r w h <<<"$s"
  file="$work/photo_${w}x${h}.jpg"
  "$bench" make "$w" "$h" "$file"
  mp=$(awk -v w="$w" -v h="$h" 'BEGIN { printf "%.2f", w * h / 1e6 }')
  mb=$(awk -v b="$(stat -c %s "$file")" 'BEGIN { printf "%.1f", b / 1048576 }')
  for where in game design; do
    for how in stretched real; do
      line=$("$bench" show "$file" "$where" "$how" 2>/dev/null) || line="refused"
      if [ "$line" = refused ]; then
        printf '%-12s %7s %8s  %-18s %9s\n' "${w}x${h}" "$mp" "$mb" "$where $how" refused
        continue
      fi
      read -r ms _ _ rss _ _ peak _ <<<"$line"
      key="$where $how"
      if [ "$w" = 800 ]; then base[$key]=$rss; fi
      diff=$(awk -v a="$rss" -v b="${base[$key]}" 'BEGIN { printf "%+.1f", (a - b) / 1024 }')
      printf '%-12s %7s %8s  %-18s %9s %9.1f %9.1f %9s\n' "${w}x${h}" "$mp" "$mb" "$key" "$ms" \
        "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')" "$diff"
    done
  done
done
