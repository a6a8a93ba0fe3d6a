#!/usr/bin/env bash
# Times the window-less run over N drawings (copies of the samples and the HiCAD
# test drawings) with NC1 output into a fresh folder, and prints drawings/s,
# the cores it used (CPU time / wall time) and the peak memory.
#   bench/app/bench_kontrola.sh [BUILD_DIR] [N ...]     (default: build 800 3200)
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build}
shift || true
COUNTS=("$@")
[ ${#COUNTS[@]} -eq 0 ] && COUNTS=(800 3200)
SRC=(samples/*.dxf tests/readers/hicad/*.dxf)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
for n in "${COUNTS[@]}"; do
  rm -rf "$TMP/in" "$TMP/out"
  mkdir -p "$TMP/in"
  for ((i = 0; i < n; i++)); do
    s=${SRC[$((i % ${#SRC[@]}))]}
    cp "$s" "$TMP/in/$(printf %05d "$i")_$(basename "$s")"
  done
  /usr/bin/time -f "%e %U %S %M" -o "$TMP/time" \
    "$BUILD/zolvirt" --kontrola "$TMP/report.txt" --nc1 "$TMP/out" "$TMP/in" >/dev/null 2>&1 || true
  read -r wall user sys rss < "$TMP/time"
  awk -v n="$n" -v w="$wall" -v u="$user" -v s="$sys" -v m="$rss" 'BEGIN {
    printf "%d drawings: %.2f s, %.0f drawings/s, %.1f cores, peak %.1f MiB\n", n, w, n / w, (u + s) / w, m / 1024 }'
done
