#!/usr/bin/env bash
# The Debian package as a user meets it: made from the build, checked by lintian, installed with
# apt-get, started as /usr/bin/tulvio with a photo on its command line under a fresh X server,
# asked to convert from the keyboard, and removed again. Installing needs root, so elsewhere the
# test is skipped with one line (exit code 77).
# Usage: deb_package_test.sh SOURCE_DIR BUILD_DIR HEIF_ENC
set -euo pipefail
source_dir=$1 build_dir=$2 heif_enc=$3

if [[ $(id -u) -ne 0 ]]; then
  echo "skipped: installing the package needs root (run make test as root on a throwaway machine)"
  exit 77
fi
if dpkg-query -W -f='${Status}' tulvio 2>/dev/null | grep -q "ok installed"; then
  echo "skipped: a tulvio package is already installed here and is left alone"
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n "${program_pid:-}" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tulvio >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

package=$("$source_dir/scripts/make-deb.sh" "$build_dir" "$work")
echo "package: $(basename "$package")"
dpkg-deb --field "$package" Depends

# lintian ends with a failure code on errors only; its warnings are printed for the reader.
lintian --fail-on error "$package"

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$package" >/dev/null
echo "installed size: $(dpkg-query -W -f='${Installed-Size}' tulvio) KiB"
for file in /usr/bin/tulvio /usr/lib/tulvio/tulvio /usr/lib/tulvio/libolvane_engine.so \
            /usr/lib/tulvio/tulvio-convert /usr/lib/tulvio/data/app.so \
            /usr/share/applications/tulvio.desktop /usr/share/icons/hicolor/scalable/apps/tulvio.svg \
            /usr/share/icons/hicolor/512x512/apps/tulvio.png /usr/share/metainfo/com.olvane.tulvio.metainfo.xml \
            /usr/share/doc/tulvio/copyright /usr/share/man/man1/tulvio.1.gz; do
  [[ -e "$file" ]] || { echo "the installed package lacks $file"; exit 1; }
done

mkdir "$work/photos" "$work/data"
# A small RGB gradient as PNG, then as a real HEIC photo.
python3 - "$work/source.png" <<'PY'
import struct, sys, zlib
width, height = 96, 64
raw = b"".join(b"\0" + bytes(v for x in range(width) for v in (x * 255 // width, y * 255 // height, 128))
               for y in range(height))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(sys.argv[1], "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
PY
"$heif_enc" -q 80 -o "$work/photos/harbour.heic" "$work/source.png" >/dev/null

# Started from elsewhere with a relative path, as a terminal user would.
(cd "$work/photos" && OLVANE_DATA_DIR="$work/data" OLVANE_LOCALE=en exec /usr/bin/tulvio harbour.heic) \
  > "$work/program.log" 2>&1 &
program_pid=$!
# xdotool gives up with BadWindow when a window it is looking at vanishes mid-search, as Qt's
# short-lived start-up windows do, so the search is simply asked again.
window=
for _ in $(seq 1 120); do
  window=$(xdotool search --onlyvisible --name '^Tulvio$' 2>/dev/null | head -n 1) || true
  [[ -n "$window" ]] && break
  sleep 0.5
done
[[ -n "$window" ]] || { echo "no Tulvio window appeared"; cat "$work/program.log"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 2
# The convert button is the last control before the footer link, so two steps back from the
# start of the focus chain reach it; it is enabled only because the photo is in the list.
xdotool key --clearmodifiers shift+Tab shift+Tab Return
for _ in $(seq 1 120); do
  [[ -s "$work/photos/harbour.jpg" ]] && break
  sleep 0.5
done
[[ -s "$work/photos/harbour.jpg" ]] || { echo "the photo was not converted"; cat "$work/program.log"; exit 1; }
[[ $(head -c 3 "$work/photos/harbour.jpg" | od -An -tx1 | tr -d ' \n') == ffd8ff ]] \
  || { echo "harbour.jpg is not a JPEG file"; exit 1; }
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tulvio >/dev/null
[[ ! -e /usr/bin/tulvio && ! -e /usr/lib/tulvio ]] || { echo "removing the package left files behind"; exit 1; }
echo "installed, converted a photo and removed again"
