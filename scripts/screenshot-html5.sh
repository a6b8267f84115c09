#!/usr/bin/env bash
# Takes the README's screenshots of the HTML5 page: one sample host page in headless
# Chromium (no display needed), with the Japanese font.
# Usage: scripts/screenshot-html5.sh [OUTPUT.png [CASE]] (default docs/html5.png of the
# mark-days-utf8 sample); docs/business-days.png is the business-days-utf8 sample.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out=$(realpath -m "${1:-$ROOT/docs/html5.png}")
ensure_packages "${RUN_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
install_web_checkers
tree="$ROOT/build-samples"
[ -f "$tree/build.ninja" ] || cmake -S "$ROOT" -B "$tree" -G Ninja -DSORVANE_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_BUILD_APP=OFF >/dev/null
cmake --build "$tree" --target page_samples >/dev/null
mkdir -p "$(dirname "$out")"
node "$ROOT/tests/web/check-pages.mjs" --samples "$tree/tests/web/page_samples" --screenshot "$out" \
  --case "${2:-mark-days-utf8}"
