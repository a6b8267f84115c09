#!/usr/bin/env bash
# The test command's Windows stage: Qt for Windows (from the cache, built first when it is
# missing), the whole program and every test for Windows, run under Wine; the real window
# under Wine; the ZIP and the installer, built twice to show that they are reproducible,
# with the installer's round trip.
# Usage: scripts/test-windows.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"

# Linux reads what the Windows tests printed and wrote with its own window tests, pdftotext
# among them.
ensure_packages "${RUN_PACKAGES[@]}" "${QT_WINDOWS_PACKAGES[@]}" "${WINDOWS_RUN_PACKAGES[@]}" \
  qt6-l10n-tools imagemagick x11-apps libgtest-dev qt6-base-private-dev poppler-utils
ensure_japanese_locale
jobs=$(nproc)

echo "== Qt for Windows"
qt_windows_settings
qt_prefix=$(bash "$ROOT/scripts/build-qt-windows.sh" | tail -n 1)
echo "$qt_prefix"

echo "== the program and its tests for Windows, under Wine"
tree=$ROOT/build-win
mkdir -p "$tree"
export WINEPREFIX=$tree/wine WINEDEBUG=-all
# A new Wine prefix takes seconds to set up; test discovery would time out on it. Its
# graphics driver is Wine's null one: the window tests run on Qt's offscreen platform and
# need no display. It is made as a Japanese Windows' (tests/windows/run-under-wine.sh runs
# the tests so).
[ -f "$WINEPREFIX/system.reg" ] || LC_ALL=$WINDOWS_JAPANESE_LOCALE wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
wineserver -w
windows_build_tree "$tree" "$qt_prefix"
# A Wine program that starts just as the idle Wine server goes away fails at once; with
# the tests starting one after another, the server stays for 30 s instead of 3.
wineserver -p30
# The PDFs the tests print and the files they write are kept there for Linux to check.
kept=$(sed -n 's/^SORVANE_KEPT_FILES_DIR:PATH=//p' "$tree/CMakeCache.txt")
rm -rf "$kept"
(cd "$tree" && ctest --output-on-failure --parallel "$jobs")
unset WINEPREFIX

echo "== what the Windows tests printed and wrote, read on Linux"
# The same tests, built for Linux, read the PDFs kept (their text through pdftotext: the
# title, the legend, every note, the day numbers' size) and compare the files with their
# own (tests/app/OtherPlatformFiles.h); each kept file names its test.
check_tree=$ROOT/build-win-check
[ -f "$check_tree/build.ninja" ] ||
  cmake -S "$ROOT" -B "$check_tree" -G Ninja -DSORVANE_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$check_tree" --target app_test --parallel "$jobs"
kept_tests=$(cat "$kept"/*.test 2>/dev/null | sort -u | paste -sd: -)
if [ -z "$kept_tests" ]; then
  echo "The Windows tests kept nothing in $kept" >&2
  exit 1
fi
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 SORVANE_FILES_FROM=$kept \
  "$check_tree/tests/app/app_test" --gtest_filter="$kept_tests" --gtest_brief=1

echo "== the real window under Wine"
build_tree "$RUN_TREE" "${RUN_OPTIONS[@]}"
bash "$ROOT/tests/windows/real-window.sh" "$tree/app/makesorvane.exe" "$qt_prefix/bin" \
  "$RUN_TREE/app/makesorvane"

echo "== the ZIP and the installer for Windows, twice"
bash "$ROOT/scripts/package-windows.sh"
# The second pair comes from a second checkout of the same files (the tracked ones as they
# stand, committed or not), made now, so that every file has another time, and built in a
# fresh tree of its own, in another time zone, locale and umask: whatever the build or
# the packing takes from the checkout or the run shows. It has no history to take the
# commit's time from, so it is given the first run's.
epoch=$(windows_source_date_epoch)
second=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-second-checkout.XXXXXX")
remove_at_exit "$second"
snapshot=$(git -C "$ROOT" stash create)
git -C "$ROOT" archive "${snapshot:-HEAD}" | tar -x -m -C "$second"
again=$ROOT/build-win-package/again
rm -rf "$again"
(umask 077 && TZ=Asia/Tokyo LC_ALL=C SOURCE_DATE_EPOCH=$epoch \
  bash "$second/scripts/package-windows.sh" "$again" >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
python3 "$ROOT/tests/windows/check-downloads.py" "$ROOT/dist" "$again" "$version" "$epoch" \
  "$ROOT/data/guide.txt" "$ROOT/LICENSE"
bash "$ROOT/tests/windows/check-installer.sh" "$ROOT/dist/makesorvane-$version-setup.exe" \
  "$ROOT/dist/makesorvane-$version-win64.zip" "$version"
