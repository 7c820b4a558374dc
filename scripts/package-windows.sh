#!/usr/bin/env bash
# Makes the two Windows deliverables from a program folder laid out as installed (tulvio.exe
# and everything it loads beside it):
#   OUT/tulvio-VERSION-windows-x64.zip   the folder as "Tulvio\", to unpack and run anywhere
#   OUT/Tulvio-VERSION-setup-x64.exe     the per-user installer (host/windows/installer/)
#
#   scripts/package-windows.sh PROGRAM_FOLDER VERSION ICON OUT
set -euo pipefail

if [[ $# -ne 4 ]]; then
  sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
fail() { echo "package-windows: $*" >&2; exit 1; }

program=$1 version=$2 icon=$3 out=$4
[[ -f "$program/tulvio.exe" && -f "$program/data/app.so" ]] ||
  fail "$program is not a Windows program folder (tulvio.exe and data/app.so); build it first"
# The installer's version block takes numbers only.
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "version '$version' is not MAJOR.MINOR.PATCH"
[[ -f "$icon" ]] || fail "no icon at $icon"
if ! command -v makensis >/dev/null || ! command -v zip >/dev/null; then
  fail "makensis or zip is missing; run scripts/install-deps.sh"
fi

program=$(realpath "$program")
mkdir -p "$out"
out=$(realpath "$out")
nsis_script="$(cd "$(dirname "$0")/.." && pwd)/host/windows/installer/tulvio.nsi"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The installer lists every file it installs, so that its uninstaller removes exactly those and
# nothing else the user may have put into the folder.
cd "$program"
if find . -name '*["$`]*' | grep -q .; then
  fail "a file name in $program holds a character the installer script cannot quote"
fi
mapfile -t files < <(find . -type f | sed 's|^\./||' | sort)
mapfile -t folders < <(find . -mindepth 1 -type d | sed 's|^\./||' | sort)
windows() { local path=${1//\//\\}; echo "\$INSTDIR${path:+\\$path}"; }
{
  current=none
  for file in "${files[@]}"; do
    folder=$(dirname "$file"); [[ "$folder" == . ]] && folder=""
    if [[ "$folder" != "$current" ]]; then
      echo "SetOutPath \"$(windows "$folder")\""
      current=$folder
    fi
    echo "File \"$program/$file\""
  done
  echo "SetOutPath \"\$INSTDIR\""
} > "$work/install.nsh"
{
  for file in "${files[@]}"; do echo "Delete \"$(windows "$file")\""; done
  # Deepest first, so each folder is empty when its turn comes.
  for ((i = ${#folders[@]} - 1; i >= 0; i--)); do echo "RMDir \"$(windows "${folders[i]}")\""; done
} > "$work/uninstall.nsh"

installer="$out/Tulvio-$version-setup-x64.exe"
makensis -V2 \
  "-DVERSION=$version" "-DOUTFILE=$installer" "-DICON=$(realpath "$icon")" \
  "-DINSTALL_FILES=$work/install.nsh" "-DUNINSTALL_FILES=$work/uninstall.nsh" \
  "$nsis_script"

archive="$out/tulvio-$version-windows-x64.zip"
rm -f "$archive"
ln -s "$program" "$work/Tulvio"
(cd "$work" && zip -q -r -X -9 "$archive" Tulvio)

echo "Made $installer"
echo "Made $archive"
