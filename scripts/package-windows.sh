#!/usr/bin/env bash
# What a Windows user downloads, into dist/: a portable ZIP and an NSIS installer, built
# against Qt for Windows from the cache (built first when it is missing).
# Usage: scripts/package-windows.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"

ensure_packages "${QT_WINDOWS_PACKAGES[@]}" "${WINDOWS_RUN_PACKAGES[@]}"
qt_windows_settings
qt_prefix=$(bash "$ROOT/scripts/build-qt-windows.sh" | tail -n 1)

tree=$ROOT/build-win-package
windows_build_tree "$tree" "$qt_prefix" -DSORVANE_BUILD_TESTS=OFF
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
qt_debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)

# The program, the Qt DLLs and plugins it loads (the installer test checks that it loads
# every one of them), and the MinGW run-time DLLs that Qt's DLLs need.
QT_DLLS=(Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll)
QT_PLUGINS=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)

name=makesorvane-$version-win64
stage=$tree/stage/$name
rm -rf "$tree/stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses/Qt" "$stage/licenses/MinGW-w64"
cp "$tree/app/makesorvane.exe" "$stage/"
for dll in "${QT_DLLS[@]}" "${QT_WINDOWS_RUNTIME_DLLS[@]}"; do cp "$qt_prefix/bin/$dll" "$stage/"; done
for plugin in "${QT_PLUGINS[@]}"; do cp "$qt_prefix/plugins/$plugin" "$stage/$plugin"; done
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# Texts for Windows' editors: CR LF line ends.
text() { sed 's/\r*$/\r/' "$1" >"$2"; }
text "$ROOT/README.md" "$stage/README.md"
text "$ROOT/LICENSE" "$stage/LICENSE.txt"
text /usr/share/common-licenses/LGPL-3 "$stage/licenses/Qt/LGPL-3.0.txt"
text /usr/share/common-licenses/GPL-3 "$stage/licenses/Qt/GPL-3.0.txt"
text /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/MinGW-w64/mingw-w64.txt"
text /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/MinGW-w64/gcc-runtime.txt"
sed 's/$/\r/' >"$stage/licenses/Qt/SOURCE.txt" <<EOF
Qt $QT_WINDOWS_VERSION (Qt Core, Qt GUI, Qt Widgets and their plugins) is used under the
GNU Lesser General Public License version 3 (LGPL-3.0.txt, which adds to GPL-3.0.txt).

It is built unchanged from Debian's source package qt6-base, version $qt_debian_version,
with Debian's patches to it, by the program's scripts/build-qt-windows.sh. On Debian the
same source is fetched with

    apt-get source qt6-base=$qt_debian_version

and any version of the Qt DLLs built from it or from Qt's own sources may replace the ones
in this folder.
EOF

mkdir -p "$ROOT/dist"
zip_file=$ROOT/dist/$name.zip
rm -f "$zip_file"
(cd "$tree/stage" && find "$name" | sort | TZ=UTC zip -q -X -9 "$zip_file" -@)

# The installer installs exactly the staged files and its uninstaller removes exactly them.
(cd "$stage" && find . -type d ! -name . | sed 's|^\./||; s|/|\\|g' | sort) >"$tree/folders.txt"
(cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort) >"$tree/files.txt"
{
  while read -r folder; do echo "CreateDirectory \"\$INSTDIR\\$folder\""; done <"$tree/folders.txt"
  while read -r file; do echo "File \"/oname=$file\" \"$stage/${file//\\//}\""; done <"$tree/files.txt"
} >"$tree/install-files.nsh"
{
  while read -r file; do echo "Delete \"\$INSTDIR\\$file\""; done <"$tree/files.txt"
  sort -r "$tree/folders.txt" | while read -r folder; do echo "RMDir \"\$INSTDIR\\$folder\""; done
} >"$tree/uninstall-files.nsh"
setup_file=$ROOT/dist/makesorvane-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DBUILD="$tree" -DROOT="$ROOT" \
  -DLICENSE_FILE="$stage/LICENSE.txt" -DOUTFILE="$setup_file" "$ROOT/scripts/installer-windows.nsi" >"$tree/makensis.log" || {
  cat "$tree/makensis.log" >&2
  exit 1
}
echo "$zip_file ($(stat -c %s "$zip_file") bytes)"
echo "$setup_file ($(stat -c %s "$setup_file") bytes)"
