#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need, skipping those already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-declarative-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtqml-workerscript
  qml6-module-qt-labs-folderlistmodel qt6-translations-l10n
  nlohmann-json3-dev libgtest-dev libgmock-dev
  libheif-dev libde265-dev libheif-examples libturbojpeg0-dev libjpeg-turbo-progs libpng-dev liblcms2-dev
  libimage-exiftool-perl
  fonts-material-design-icons-iconfont fonts-noto-core fonts-noto-cjk
  xvfb xauth xdg-utils xdotool dbus
  qt6-gtk-platformtheme qt6-xdgdesktopportal-platformtheme qt6-wayland libdbus-1-dev weston
  desktop-file-utils appstream lintian dpkg-dev dbus-daemon
  g++-mingw-w64-x86-64-posix wine wine64 python3
  # Building with the Qt for Windows kit: its host tools are Debian's own Qt 6.4.2.
  qt6-base-dev-tools qt6-declarative-dev-tools qt6-shader-baker qt6-shadertools-dev
  # The Windows zip and installer.
  nsis zip
)
# The colour reference check runs an npm package with node; a machine that already has node keeps its own.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
