#!/usr/bin/env bash
# Renders the committed PNG sizes of the icons from their SVGs. Run after changing an SVG.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages librsvg2-bin imagemagick icnsutils
# The program icon for the desktop theme and for the window (the build takes it from
# data/icons too). 16 and 24 px have a drawing of their own that keeps whole pixels.
for size in 16 24; do
  rsvg-convert -w "$size" -h "$size" "$ROOT/app/resources/makesorvane-small.svg" \
    -o "$ROOT/data/icons/makesorvane-$size.png"
done
for size in 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$ROOT/app/resources/makesorvane.svg" \
    -o "$ROOT/data/icons/makesorvane-$size.png"
done
# The button glyphs.
for name in write end; do
  for size in 16 32; do
    rsvg-convert -w "$size" -h "$size" "$ROOT/app/resources/$name.svg" \
      -o "$ROOT/app/resources/$name-$size.png"
  done
done
# The Windows program icon holds every size of the theme's icon.
convert "$ROOT"/data/icons/makesorvane-{16,24,32,48,64,128,256}.png "$ROOT/app/resources/makesorvane.ico"
# The macOS bundle icon, from the sizes its format takes.
png2icns "$ROOT/app/resources/makesorvane.icns" "$ROOT"/data/icons/makesorvane-{16,32,48,128,256}.png
