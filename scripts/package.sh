#!/usr/bin/env bash
# Builds the Debian package into dist/: dist/makesorvane_<version>_<arch>.deb.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# dpkg-dev's dpkg-shlibdeps computes the package's library dependencies.
PACKAGE_PACKAGES=(dpkg-dev)
ensure_packages "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
tree="$ROOT/build-package"
# Debian's hardening flags, as its own packages are built.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
build_tree "$tree" -DCMAKE_BUILD_TYPE=None -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
mkdir -p "$ROOT/dist"
(cd "$tree" && cpack -G DEB -B "$ROOT/dist" >/dev/null)
rm -rf "$ROOT/dist/_CPack_Packages"
ls "$ROOT"/dist/makesorvane_*.deb
