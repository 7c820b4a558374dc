#!/usr/bin/env bash
# Starts the desktop program from the build folder given as the first argument.
set -euo pipefail
build_dir=${1:-build}
program="$build_dir/bin/tulvio"
if [[ ! -x "$program" ]]; then
  echo "The build has no desktop window yet: the libraries and tests are built, the program comes next."
  exit 0
fi
exec "$program"
