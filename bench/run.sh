#!/usr/bin/env bash
# Builds tulvio-convert and compares its throughput and memory with heif-convert on phone-sized
# photos. Arguments go to worker_benchmark.py (try --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD_DIR:-$root/build-bench}"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tulvio-convert >/dev/null
exec python3 "$root/bench/worker_benchmark.py" --worker "$build/product/worker/tulvio-convert" "$@"
