#!/usr/bin/env bash
# Makes the photos of the Windows program test with heif-enc, then runs its driver under Wine.
#   run_program_test.sh WINE_SCRIPT PREFIX DRIVER PROGRAM_FOLDER WORK_FOLDER SCREENSHOT_FOLDER
set -euo pipefail
wine_script=$1 prefix=$2 driver=$3 program=$4 work=$5 screenshots=$6

rm -rf "$work"
mkdir -p "$work/photos" "$screenshots"
# A noisy picture makes a HEIC photo larger than the stand-in's small JPEG.
python3 - "$work/source.ppm" "$work/small.ppm" <<'PY'
import random, sys
def ppm(path, width, height):
    random.seed(width)
    pixels = bytes(random.randrange(256) for _ in range(width * height * 3))
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (width, height) + pixels)
ppm(sys.argv[1], 256, 192)
ppm(sys.argv[2], 16, 16)
PY
cjpeg -quality 95 "$work/source.ppm" > "$work/source.jpg"
cjpeg -quality 50 "$work/small.ppm" > "$work/small.jpg"
heif-enc -q 90 "$work/source.jpg" -o "$work/photos/a.heic" >/dev/null
heif-enc -q 90 "$work/source.jpg" -o "$work/photos/nocodec.heic" >/dev/null

windows_path() { local path; path=$(realpath "$1"); printf 'Z:%s' "${path//\//\\}"; }
exec "$wine_script" "$prefix" run "$driver" \
  "$(windows_path "$program")" "$(windows_path "$work")" "$(windows_path "$screenshots")"
