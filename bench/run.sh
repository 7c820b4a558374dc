#!/usr/bin/env bash
# Builds tulvio-convert and compares its throughput, CPU time and memory with heif-convert and
# with libheif's plain decode on phone-sized photos. Arguments go to worker_benchmark.py (try --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD_DIR:-$root/build-bench}"

"$root/scripts/install-deps.sh"
log="$build/bench-build.log"
mkdir -p "$build"
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build" --target tulvio-convert heif-decode-only make-grid-photo; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
exec python3 "$root/bench/worker_benchmark.py" --worker "$build/bin/tulvio-convert" \
  --decoder "$build/bench/heif-decode-only" \
  --grid-maker "$build/tests/product/worker/make-grid-photo" "$@"
