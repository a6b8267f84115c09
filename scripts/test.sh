#!/usr/bin/env bash
# Builds Make Sorvane and runs every test, in stages:
#   tests       the whole suite in a normal build, with the web checkers and WordPress's
#               post filter (first: the quickest answer to most changes)
#   fuzz        a bounded fuzz run from fixed seeds
#   windows     the program and every test built for Windows and run under Wine, the real
#               window, the ZIP and the installer
#   sanitizers  the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer
#   package     the Debian package and its checks
# Usage: scripts/test.sh [STAGE...]; without a stage it runs them all, in this order.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ALL_STAGES=(tests fuzz windows sanitizers package)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${ALL_STAGES[@]}")
for stage in "${stages[@]}"; do
  case " ${ALL_STAGES[*]} " in
    *" $stage "*) ;;
    *)
      echo "Unknown stage: $stage (the stages: ${ALL_STAGES[*]})" >&2
      exit 2
      ;;
  esac
done

TEST_PACKAGES=(libgtest-dev desktop-file-utils appstream file clang libclang-rt-14-dev
  libbenchmark-dev libx11-dev qt6-l10n-tools qt6-tools-dev xvfb xauth x11-utils lintian dpkg-dev
  man-db)
# The page writer's tests mount file systems whose chmod is refused or ignored.
TEST_PACKAGES+=(bindfs)
# The print tests read the text of the PDF they print.
TEST_PACKAGES+=(poppler-utils)
# The web checks put the HTML5 page through WordPress's post filter: Debian's WordPress
# (only its wp-includes is read) and PHP's command line.
TEST_PACKAGES+=(wordpress php-cli)
# The screen reader tests: Qt's private headers turn accessibility on in the window tests;
# the real window is read through AT-SPI on a D-Bus session of its own and driven by xdotool.
TEST_PACKAGES+=(qt6-base-private-dev dbus-daemon at-spi2-core python3-pyatspi xdotool)
# The calendar file is read back by two parsers of others: libical and Python's icalendar.
TEST_PACKAGES+=(libical-dev python3-icalendar)
# (The Windows stage's packages are scripts/windows-common.sh's.)

ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
jobs=$(nproc)

stage_tests() {
  echo "== the web checkers' npm packages (pinned by package-lock.json)"
  install_web_checkers
  echo "== the tests (the benchmarks are built, not run)"
  build_tree "$ROOT/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_BUILD_BENCH=ON \
    -DSORVANE_WEB_CHECKS=ON
  (cd "$ROOT/build-test" && ctest --output-on-failure --parallel "$jobs")
}

stage_fuzz() {
  echo "== fuzzing (bounded, fixed seeds)"
  build_tree "$ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DSORVANE_BUILD_APP=OFF -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_FUZZ=ON -DSORVANE_SANITIZE=ON
  (cd "$ROOT/build-fuzz" && ctest --output-on-failure --parallel "$jobs")
}

stage_windows() {
  # Qt for Windows from Debian's sources (cached), the program and every test under Wine,
  # the real window, the ZIP and the installer.
  bash "$ROOT/scripts/test-windows.sh"
}

stage_sanitizers() {
  echo "== the tests under the sanitizers"
  build_tree "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSORVANE_SANITIZE=ON
  (cd "$ROOT/build-asan" && ctest --output-on-failure --parallel "$jobs")
}

stage_package() {
  echo "== the Debian package"
  bash "$ROOT/scripts/package.sh" >/dev/null
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$ROOT/build-package/CMakeCache.txt")
  bash "$ROOT/tests/install/check-package.sh" "$ROOT/dist/makesorvane_${version}_amd64.deb" "$version"
}

for stage in "${stages[@]}"; do
  "stage_$stage"
done
