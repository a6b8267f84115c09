#!/usr/bin/env bash
# What a Windows user downloads, into dist/ (or FOLDER): a portable ZIP and an NSIS
# installer, built against Qt for Windows from the cache (built first when it is missing).
# Two runs on one commit give the same bytes, from one checkout or two: every time they
# carry is the last commit's (or SOURCE_DATE_EPOCH), and each run packs afresh from the
# build tree.
# Usage: scripts/package-windows.sh [FOLDER]
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"

ensure_packages "${QT_WINDOWS_PACKAGES[@]}" "${WINDOWS_RUN_PACKAGES[@]}" imagemagick
out=$(realpath -m "${1:-$ROOT/dist}")
epoch=$(windows_source_date_epoch)
# For the whole build, not only for the packing: Qt's resource compiler would otherwise
# store each resource file's modification time (the checkout's) in the program.
export SOURCE_DATE_EPOCH=$epoch
qt_windows_settings
qt_prefix=$(bash "$ROOT/scripts/build-qt-windows.sh" | tail -n 1)

tree=$ROOT/build-win-package
# The resources compiled for another time (an earlier commit's, or none) are compiled
# again: nothing else tells ninja that their output changes with the time.
if [ "$(cat "$tree/.sorvane-source-date-epoch" 2>/dev/null)" != "$epoch" ] && [ -d "$tree" ]; then
  find "$tree" -path '*/.rcc/qrc_*.cpp' -delete
fi
windows_build_tree "$tree" "$qt_prefix" -DSORVANE_BUILD_TESTS=OFF
echo "$epoch" >"$tree/.sorvane-source-date-epoch"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
qt_debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)

# The program, the Qt DLLs and plugins it loads (the installer test checks that it loads
# every one of them), and the MinGW run-time DLLs that Qt's DLLs need.
QT_DLLS=(Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll)
QT_PLUGINS=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)

name=makesorvane-$version-win64
work=$tree/package
stage=$work/$name
rm -rf "$work"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses/Qt" "$stage/licenses/MinGW-w64"
cp "$tree/app/makesorvane.exe" "$stage/"
for dll in "${QT_DLLS[@]}" "${QT_WINDOWS_RUNTIME_DLLS[@]}"; do cp "$qt_prefix/bin/$dll" "$stage/"; done
for plugin in "${QT_PLUGINS[@]}"; do cp "$qt_prefix/plugins/$plugin" "$stage/$plugin"; done
# strip writes a PE time stamp into every file it strips: SOURCE_DATE_EPOCH's, not the
# time of the run.
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# Texts for Windows' editors: CR LF line ends. The user's guide (Japanese, then English)
# also starts with UTF-8's byte order mark, by which every Notepad reads it as UTF-8.
text() { sed 's/\r*$/\r/' "$1" >"$2"; }
guide=はじめにお読みください.txt
{
  printf '\xef\xbb\xbf'
  sed 's/\r*$/\r/' "$ROOT/data/guide.txt"
} >"$stage/$guide"
# The guide's example of a 営業日 page.
cp "$ROOT/docs/business-days.png" "$stage/business-days.png"
text "$ROOT/LICENSE" "$stage/LICENSE.txt"
# The installer's licence page wraps lines itself, in a box narrower than LICENSE's 80
# columns, so it gets each of LICENSE's paragraphs on one line.
awk 'BEGIN { RS = "" } { gsub(/\n/, " "); printf "%s%s", (NR > 1 ? "\r\n\r\n" : ""), $0 }
     END { printf "\r\n" }' "$ROOT/LICENSE" >"$work/licence-paragraphs.txt"
text /usr/share/common-licenses/LGPL-3 "$stage/licenses/Qt/LGPL-3.0.txt"
text /usr/share/common-licenses/GPL-3 "$stage/licenses/Qt/GPL-3.0.txt"
text /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/MinGW-w64/mingw-w64.txt"
text /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/MinGW-w64/gcc-runtime.txt"
sed 's/$/\r/' >"$stage/licenses/Qt/SOURCE.txt" <<EOF
Qt $QT_WINDOWS_VERSION (Qt Core, Qt GUI, Qt Widgets, Qt Print Support and their plugins) is used
under the GNU Lesser General Public License version 3 (LGPL-3.0.txt, which adds to GPL-3.0.txt).

It is built unchanged from Debian's source package qt6-base, version $qt_debian_version,
with Debian's patches to it, by the program's scripts/build-qt-windows.sh. On Debian the
same source is fetched with

    apt-get source qt6-base=$qt_debian_version

and any version of the Qt DLLs built from it or from Qt's own sources may replace the ones
in this folder.
EOF
mkdir -p "$out"
zip_file=$out/$name.zip
python3 "$ROOT/scripts/reproducible-zip.py" "$zip_file" "$work" "$name" "$epoch"

# The installer installs exactly the staged files and its uninstaller removes exactly them,
# in one fixed order.
(cd "$stage" && find . -type d ! -name . | sed 's|^\./||; s|/|\\|g' | LC_ALL=C sort) >"$work/folders.txt"
(cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | LC_ALL=C sort) >"$work/files.txt"
{
  while read -r folder; do echo "CreateDirectory \"\$INSTDIR\\$folder\""; done <"$work/folders.txt"
  while read -r file; do echo "File \"/oname=$file\" \"$stage/${file//\\//}\""; done <"$work/files.txt"
} >"$work/install-files.nsh"
{
  while read -r file; do echo "Delete \"\$INSTDIR\\$file\""; done <"$work/files.txt"
  LC_ALL=C sort -r "$work/folders.txt" | while read -r folder; do echo "RMDir \"\$INSTDIR\\$folder\""; done
} >"$work/uninstall-files.nsh"
# The finish page's picture, in place of NSIS's own: the program icon on the icon's dark
# blue, at the size the page shows at 100 % (164 × 314).
convert -size 164x314 'xc:#2c3e50' "$ROOT/data/icons/makesorvane-128.png" -geometry +18+56 \
  -composite -type TrueColor "BMP3:$work/finish-page.bmp"
# The installer keeps the time of each file it holds (the picture too, which it unpacks
# as it runs) and gives it to the installed file.
find "$work" -exec touch -h -d "@$epoch" {} +
setup_file=$out/makesorvane-$version-setup.exe
# A UTF-8 locale, so that makensis finds the guide by its Japanese name.
LC_ALL=C.UTF-8 makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DPACKAGE="$work" \
  -DROOT="$ROOT" -DLICENSE_FILE="$work/licence-paragraphs.txt" -DGUIDE="$guide" \
  -DOUTFILE="$setup_file" "$ROOT/scripts/installer-windows.nsi" >"$work/makensis.log" || {
  cat "$work/makensis.log" >&2
  exit 1
}
echo "$zip_file ($(stat -c %s "$zip_file") bytes)"
echo "$setup_file ($(stat -c %s "$setup_file") bytes)"
