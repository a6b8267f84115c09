# Shared by the Windows scripts (Qt's build, the program's, the packages, the Windows stage
# of the test command). Source it after nothing else: it sources common.sh.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# What cross-building Qt and the program needs: MinGW-w64 with POSIX threads, Debian's
# host Qt tools (moc, rcc, uic) for QT_HOST_PATH, and dpkg-source to check and unpack.
QT_WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev
  qt6-base-dev-tools dpkg-dev debian-keyring perl python3 xz-utils)
# Running and packaging for Windows: Wine, a virtual display and xdotool for the real
# window (xclip for the Japanese names it enters), NSIS for the installer, GoogleTest's
# sources to build for Windows, Debian's locales for a Japanese one, Liberation Serif for the
# window tests' Times New Roman.
WINDOWS_RUN_PACKAGES=(wine wine64 xvfb xauth x11-utils xdotool xclip nsis zip unzip googletest
  qt6-translations-l10n fonts-ipafont-gothic fonts-dejavu-core fonts-liberation locales)

# The Unix locale the Windows stage starts Wine in: Wine gives its programs the code pages
# and locale of a Japanese Windows (932 for ANSI and OEM, 0411) only from a locale glibc
# has, and quietly takes 1252 without it.
WINDOWS_JAPANESE_LOCALE=ja_JP.UTF-8
# ensure_japanese_locale: generates that locale once (Debian's locales package), as root
# or through sudo.
ensure_japanese_locale() {
  [ "$(LC_ALL=$WINDOWS_JAPANESE_LOCALE locale charmap 2>/dev/null)" = UTF-8 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Generating the locale $WINDOWS_JAPANESE_LOCALE"
  "${sudo[@]}" localedef -i ja_JP -c -f UTF-8 -A /usr/share/locale/locale.alias "$WINDOWS_JAPANESE_LOCALE"
}

# Debian's security patches to what is built (Core, Gui, Widgets, PrintSupport, Test): they
# are part of the cache's key, so a new one builds Qt afresh.
QT_WINDOWS_PATCHES=(cve-2023-32763.diff)

# Only what the program and its tests need: Core, Gui, Widgets, PrintSupport (the print
# command) and Test, the windows and offscreen platforms, the windowsvista style, no OpenGL
# (INPUT_opengl=no: FEATURE_opengl alone leaves dynamic OpenGL on), no tablets (Debian
# removed wintab), bundled libraries.
QT_WINDOWS_FEATURES=(-DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF
  -DFEATURE_jpeg=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_pkg_config=OFF)

# qt_windows_settings: sets QT_WINDOWS_VERSION (Debian's version of the host Qt, whose
# tools the cross build uses), QT_WINDOWS_OPTIONS and QT_WINDOWS_PREFIX, the cache folder
# keyed by the version, the patches, the options and the toolchain file.
qt_windows_settings() {
  QT_WINDOWS_DEBIAN_VERSION=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
  QT_WINDOWS_VERSION=${QT_WINDOWS_DEBIAN_VERSION%%+*}
  QT_WINDOWS_TOOLCHAIN=$ROOT/cmake/mingw-w64-x86_64.cmake
  QT_WINDOWS_OPTIONS=(-DCMAKE_TOOLCHAIN_FILE="$QT_WINDOWS_TOOLCHAIN" "${QT_WINDOWS_FEATURES[@]}")
  QT_WINDOWS_KEY_TEXT="qt6-base $QT_WINDOWS_DEBIAN_VERSION
patches ${QT_WINDOWS_PATCHES[*]}
options ${QT_WINDOWS_FEATURES[*]}
toolchain $(cat "$QT_WINDOWS_TOOLCHAIN")
compiler $(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)"
  local hash
  hash=$(printf '%s' "$QT_WINDOWS_KEY_TEXT" | sha256sum | cut -c1-12)
  QT_WINDOWS_CACHE=${SORVANE_CACHE:-/var/cache/makesorvane}
  QT_WINDOWS_PREFIX=$QT_WINDOWS_CACHE/qt-$QT_WINDOWS_VERSION-mingw64-$hash
}

# qt_windows_copy_runtime FOLDER: the MinGW run-time DLLs that Qt's DLLs need (the
# program itself links them statically) beside Qt's DLLs, so Wine and Windows find them
# there.
QT_WINDOWS_RUNTIME_DLLS=(libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
qt_windows_copy_runtime() {
  local dll
  for dll in "${QT_WINDOWS_RUNTIME_DLLS[@]}"; do
    cp "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")" "$1/"
  done
}

# windows_build_tree DIR QT_PREFIX [CMAKE_OPTIONS...]: the program for Windows against the
# Qt in QT_PREFIX: Qt's toolchain file, which loads the project's MinGW-w64 one.
windows_build_tree() {
  local dir=$1 qt_prefix=$2
  shift 2
  # A tree made with another toolchain file (another Qt build, or a plain MinGW-w64 one)
  # starts afresh: CMake keeps the first toolchain a tree was configured with.
  if [ -f "$dir/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles" "$dir/build.ninja"
  fi
  build_tree "$dir" -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release "$@"
}

# windows_source_date_epoch: the one time the downloads carry (PE headers, ZIP entries,
# the installer's file times): SOURCE_DATE_EPOCH when it is set, else the last commit's
# time, so that two builds of one commit give the same bytes.
windows_source_date_epoch() {
  if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
  else
    git -C "$ROOT" log -1 --format=%ct
  fi
}
