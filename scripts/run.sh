#!/usr/bin/env bash
# Starts the desktop program from the build folder given as the first argument.
set -euo pipefail
build_dir=${1:-build}
program="$build_dir/bin/tulvio"
if [[ ! -x "$program" ]]; then
  echo "$program is missing; build it first with: make build" >&2
  exit 1
fi
exec "$program"
