#!/usr/bin/env bash
# Makes tulvio_<version>_amd64.deb from an existing build, without compiling anything again:
# the build is installed into a staging folder, laid out as Debian expects (the program with its
# engine, worker and app library in /usr/lib/tulvio, /usr/bin/tulvio pointing there) and packed
# with dpkg-deb. Usage: scripts/make-deb.sh BUILD_DIR [OUTPUT_DIR]
set -euo pipefail

build_dir=$(realpath "${1:?usage: make-deb.sh BUILD_DIR [OUTPUT_DIR]}")
output_dir=$(realpath "${2:-$build_dir}")
source_dir=$(realpath "$(dirname "$0")/..")
[[ -x "$build_dir/bin/tulvio" ]] || { echo "make-deb: no program in $build_dir; run make build first" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
homepage=$(sed -n 's/^TULVIO_WEBSITE_URL:STRING=//p' "$build_dir/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/install" >/dev/null
root="$work/root"
program="$root/usr/lib/tulvio"
mkdir -p "$program" "$root/usr/bin" "$root/usr/share/doc/tulvio"
cp -a "$work/install/bin/." "$program/"
cp -a "$work/install/share" "$root/usr/"
gzip -9n "$root/usr/share/man/man1/tulvio.1"
ln -s ../lib/tulvio/tulvio "$root/usr/bin/tulvio"
# The build keeps its debugging information; the package does not need it.
find "$program" -type f \( -name tulvio -o -name tulvio-convert -o -name '*.so' \) \
  -exec strip --strip-unneeded --remove-section=.comment --remove-section=.note {} +
chmod 644 "$program"/*.so "$program"/data/*.so
cp "$source_dir/packaging/debian/copyright" "$root/usr/share/doc/tulvio/copyright"
printf 'tulvio (%s) unstable; urgency=medium\n\n  * Release %s.\n\n -- Olvane <packages@olvane.example>  %s\n' \
  "$version" "$version" "$(date -R -d @"${SOURCE_DATE_EPOCH:-$(stat -c %Y "$build_dir/bin/tulvio")}")" \
  | gzip -9n > "$root/usr/share/doc/tulvio/changelog.gz"
find "$root" -type d -exec chmod 755 {} +

# Libraries from the binaries themselves; what Qt loads at run time (QML modules, platform
# plug-ins and themes) and the fonts the 16 languages need are named here.
mkdir -p "$work/debian"
printf 'Source: tulvio\n\nPackage: tulvio\nArchitecture: amd64\n' > "$work/debian/control"
shlibs=$(cd "$work" && dpkg-shlibdeps -O --ignore-missing-info -l"$program" \
  -e"$program/tulvio" -e"$program/tulvio-convert" -e"$program/libolvane_engine.so" \
  -e"$program/data/app.so" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
runtime="qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates,
 qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-dialogs,
 qml6-module-qtqml-workerscript, qml6-module-qt-labs-folderlistmodel, qt6-wayland,
 qt6-gtk-platformtheme, qt6-xdgdesktopportal-platformtheme, fonts-noto-core, fonts-noto-cjk,
 xdg-utils"
depends="$shlibs, $(echo $runtime)"

mkdir -p "$root/DEBIAN"
installed_size=$(du -sk --apparent-size "$root/usr" | cut -f1)
sed -e "s|@VERSION@|$version|" -e "s|@INSTALLED_SIZE@|$installed_size|" \
    -e "s|@DEPENDS@|$depends|" -e "s|@HOMEPAGE@|$homepage|" \
    "$source_dir/packaging/debian/control.in" > "$root/DEBIAN/control"

package="$output_dir/tulvio_${version}_amd64.deb"
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
echo "$package"
