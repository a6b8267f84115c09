#!/usr/bin/env bash
# Renders the committed PNG sizes of the program icon from its SVG. Run after changing the SVG.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages librsvg2-bin
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$ROOT/app/resources/makesorvane.svg" \
    -o "$ROOT/data/icons/makesorvane-$size.png"
done
