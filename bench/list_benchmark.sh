#!/usr/bin/env bash
# Runs the converter screen's list benchmark RUNS times (default 5) on an X server of its own and
# prints each run's figures and their medians. Builds first with `make build`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${RUNS:-5}"
make -C "$root" build >/dev/null
program="$root/build/bench/views/list_benchmark"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for ((i = 1; i <= runs; i++)); do
  xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
    NO_AT_BRIDGE=1 "$program" | tee -a "$out"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "median of $runs runs:"
echo "  add 10000 files: $(grep '^add' "$out" | awk '{ print $(NF-1) }' | median) ms"
echo "  per result line: $(grep '^per result' "$out" | awk '{ print $7 }' | median) ms"
echo "  per result line, UI thread processor time: $(grep '^per result' "$out" | awk '{ print $9 }' | median) ms"
echo "  frames missed while scrolling: $(grep '^frames' "$out" | awk '{ print $8 }' | median)"
echo "  peak memory: $(grep '^peak' "$out" | awk '{ print $3 }' | median) MB"
