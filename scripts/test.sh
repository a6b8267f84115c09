#!/usr/bin/env bash
# Builds Make Sorvane and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

TEST_PACKAGES=(libgtest-dev desktop-file-utils appstream file)

ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_tree "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

cd "$ROOT/build"
ctest --output-on-failure --parallel "$(nproc)"
