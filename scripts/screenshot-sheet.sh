#!/usr/bin/env bash
# Takes the README's picture of the printed sheet: the README's clinic (May 2024) printed to
# PDF on Qt's offscreen platform, as 印刷 prints it on A4, rendered by pdftoppm.
# Usage: scripts/screenshot-sheet.sh [OUTPUT.png [DPI]] (default docs/clinic-sheet.png at
# 60 dpi). SORVANE_SHEET_TREE names the build tree to use (default build-sheet).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out=$(realpath -m "${1:-$ROOT/docs/clinic-sheet.png}")
dpi=${2:-60}
ensure_packages "${RUN_PACKAGES[@]}" libgtest-dev poppler-utils
tree=$(realpath -m "${SORVANE_SHEET_TREE:-$ROOT/build-sheet}")
[ -f "$tree/build.ninja" ] || cmake -S "$ROOT" -B "$tree" -G Ninja -DSORVANE_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$tree" --target sheet_sample >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$tree/tests/app/sheet_sample" "$work/sheet.pdf"
mkdir -p "$(dirname "$out")"
pdftoppm -png -r "$dpi" -singlefile "$work/sheet.pdf" "$work/sheet"
cp "$work/sheet.png" "$out"
echo "wrote $out"
