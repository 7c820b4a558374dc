#!/usr/bin/env bash
# Rebuilds the Qt 6.4.2 kit for 64-bit Windows (mingw-w64) that the Windows program is built
# with, from Debian 12's qt6-base source package and the upstream qtdeclarative 6.4.2 archive,
# for anyone who does not have the ready-made kit. It takes hours on a small machine.
#
#   scripts/build-qt-windows.sh [--qtdeclarative ARCHIVE] [--cache FOLDER] [--jobs N] [--sources-only]
#
# The kit lands in FOLDER/qt-6.4.2-windows-x64-mingw (FOLDER defaults to
# ~/.cache/tulvio/qt-windows); sources and build trees stay in FOLDER/work, so a broken build
# can be resumed by running the script again.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
recipe="$here/qt-windows"

qtbase_version=6.4.2+dfsg-10
qtbase_tree=qt6-base-6.4.2+dfsg
qtdeclarative_archive="$repo/../shared/qt-windows/qtdeclarative-everywhere-src-6.4.2.tar.xz"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tulvio/qt-windows"
jobs=$(nproc)
sources_only=false

usage() { sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; }

while [[ $# -gt 0 ]]; do
  case "$1" in
    --qtdeclarative) qtdeclarative_archive="$2"; shift 2 ;;
    --cache) cache="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --sources-only) sources_only=true; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "Unknown option: $1" >&2; usage >&2; exit 2 ;;
  esac
done

fail() { echo "build-qt-windows: $*" >&2; exit 1; }

[[ -f "$qtdeclarative_archive" ]] ||
  fail "no qtdeclarative archive at $qtdeclarative_archive; give one with --qtdeclarative"
qtdeclarative_archive=$(realpath "$qtdeclarative_archive")

# Host tools only; Qt's own host tools (moc, rcc, qmlcachegen ...) are Debian's Qt 6.4.2.
required=(apt-get dpkg-source patch cmake ninja x86_64-w64-mingw32-g++-posix
          x86_64-w64-mingw32-strip /usr/lib/qt6/libexec/moc /usr/lib/qt6/libexec/qmlcachegen)
for tool in "${required[@]}"; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing; run scripts/install-deps.sh"
done

mkdir -p "$cache/work"
cache=$(realpath "$cache")
work="$cache/work"
kit="$cache/qt-6.4.2-windows-x64-mingw"
cd "$work"

# Step 1: qtbase as Debian ships it. apt works from a private list of sources here, so the
# machine's own apt configuration is left alone; apt still checks the download against Debian's
# signed archive index.
if [[ ! -d "$qtbase_tree" ]]; then
  echo "== Fetching qt6-base $qtbase_version from Debian"
  mkdir -p apt/lists/partial apt/cache/archives/partial
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    > apt/sources.list
  apt_options=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
               -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
               -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)")
  apt-get "${apt_options[@]}" -q update
  rm -rf qtbase-download && mkdir qtbase-download
  (cd qtbase-download && apt-get "${apt_options[@]}" -q source "qt6-base=$qtbase_version")
  # Patched before it takes its final name, so a tree under that name is always complete.
  patch -d "qtbase-download/$qtbase_tree" -p1 < "$recipe/qtbase-directwrite.patch"
  mv "qtbase-download/$qtbase_tree" . && rm -rf qtbase-download
fi

# Step 2: qtdeclarative from the archive given, checked to be the release the kit is built from.
qtdeclarative_tree=qtdeclarative-everywhere-src-6.4.2
if [[ ! -d "$qtdeclarative_tree" ]]; then
  echo "== Unpacking $qtdeclarative_archive"
  rm -rf qtdeclarative-unpack && mkdir qtdeclarative-unpack
  tar -xf "$qtdeclarative_archive" -C qtdeclarative-unpack
  unpacked=(qtdeclarative-unpack/*)
  if [[ ${#unpacked[@]} -ne 1 ]] ||
     ! grep -qs 'QT_REPO_MODULE_VERSION "6.4.2"' "${unpacked[0]}/.cmake.conf"; then
    fail "$qtdeclarative_archive does not hold qtdeclarative 6.4.2"
  fi
  patch -d "${unpacked[0]}" -p1 < "$recipe/qtdeclarative-features.patch"
  mv "${unpacked[0]}" "$qtdeclarative_tree" && rmdir qtdeclarative-unpack
fi

if $sources_only; then
  echo "Sources are ready in $work."
  exit 0
fi

# Step 3: qtbase for Windows: shared, Release, only the modules the program needs, with Qt's own
# copies of the third-party libraries (there are no Windows builds of Debian's).
if [[ ! -f build-qtbase/installed ]]; then
  echo "== Building qtbase (the longest step)"
  PKG_CONFIG=false cmake -G Ninja -S "$qtbase_tree" -B build-qtbase \
    -DCMAKE_TOOLCHAIN_FILE="$recipe/mingw-w64-posix.toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DCMAKE_INSTALL_PREFIX="$kit" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_widgets=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_testlib=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF \
    -DFEATURE_vulkan=OFF -DINPUT_opengl=desktop -DFEATURE_network=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_androiddeployqt=OFF -DFEATURE_qmake=OFF
  PKG_CONFIG=false cmake --build build-qtbase -j "$jobs"
  cmake --install build-qtbase
  touch build-qtbase/installed
fi

# Step 4: qtdeclarative with the new kit's own qt-cmake: Quick, Controls (Basic and Material
# only), Layouts, Dialogs; no tooling, no particles.
if [[ ! -f build-qtdeclarative/installed ]]; then
  echo "== Building qtdeclarative"
  "$kit/bin/qt-cmake" -G Ninja -S "$qtdeclarative_tree" -B build-qtdeclarative \
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_qml_devtools=OFF -DFEATURE_qml_debug=OFF \
    -DFEATURE_qml_profiler=OFF -DFEATURE_qml_preview=OFF -DFEATURE_quick_particles=OFF \
    -DFEATURE_qml_xmllistmodel=OFF -DFEATURE_quickcontrols2_fusion=OFF \
    -DFEATURE_quickcontrols2_imagine=OFF -DFEATURE_quickcontrols2_material=ON \
    -DFEATURE_quickcontrols2_universal=OFF -DFEATURE_quickcontrols2_windows=OFF \
    -DFEATURE_quickcontrols2_macos=OFF -DFEATURE_quickcontrols2_ios=OFF
  cmake --build build-qtdeclarative -j "$jobs"
  cmake --install build-qtdeclarative
  touch build-qtdeclarative/installed
fi

# Step 5: small and movable. The toolchain file goes inside the kit and Qt's toolchain file
# finds it relative to itself, so the kit works from wherever it is unpacked.
echo "== Stripping and making the kit relocatable"
find "$kit" -type f \( -iname '*.dll' -o -iname '*.exe' \) \
  -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
cp "$recipe/mingw-w64-posix.toolchain.cmake" "$kit/lib/cmake/Qt6/"
# shellcheck disable=SC2016 # the CMake variable is meant literally
sed -i 's|^set(__qt_initially_configured_toolchain_file ".*")$|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-posix.toolchain.cmake")|' \
  "$kit/lib/cmake/Qt6/qt.toolchain.cmake"
grep -q 'CMAKE_CURRENT_LIST_DIR}/mingw-w64-posix.toolchain.cmake' "$kit/lib/cmake/Qt6/qt.toolchain.cmake" ||
  fail "could not point $kit/lib/cmake/Qt6/qt.toolchain.cmake at its own toolchain file"

cat <<EOF

The Qt for Windows kit is ready: $kit
Build the Windows program with it by telling the build where it is, either for one shell
  export TULVIO_QT_WINDOWS_KIT=$kit
or once for the build folder
  cmake -B build -DTULVIO_QT_WINDOWS_KIT=$kit
and then run: make windows
EOF
