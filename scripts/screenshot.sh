#!/usr/bin/env bash
# Takes the README's screenshot: the window on a virtual X display with the Japanese font.
# Usage: scripts/screenshot.sh [OUTPUT.png] (default docs/window.png); QT_SCALE_FACTOR is honoured.
# It shows May 2026, a month with holidays, so the calendar's colours are all in the picture.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out=${1:-$ROOT/docs/window.png}
ensure_packages "${RUN_PACKAGES[@]}" xvfb xauth x11-utils x11-apps imagemagick xdotool
build_tree "$RUN_TREE" "${RUN_OPTIONS[@]}"

start_virtual_display 2560x1600
LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 QT_QPA_PLATFORM=xcb "$RUN_TREE/app/makesorvane" &
stop_at_exit $!
# Wait for the window to be mapped, then give it a moment to paint.
for _ in $(seq 100); do
  xwininfo -name "Make Sorvane" >/dev/null 2>&1 && break
  sleep 0.1
done
window=$(xdotool search --name "^Make Sorvane$" | head -n 1)
xdotool windowfocus --sync "$window"
# Alt+Y and Alt+M go to the year and month boxes.
xdotool key --window "$window" alt+y ctrl+a && xdotool type --window "$window" 2026
xdotool key --window "$window" alt+m ctrl+a && xdotool type --window "$window" 5
xdotool key --window "$window" alt+m
sleep 1
mkdir -p "$(dirname "$out")"
geometry=$(xwininfo -name "Make Sorvane" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print w"x"h"+"x"+"y}')
xwd -root -silent | convert xwd:- -crop "$geometry" +repage "$out"
echo "wrote $out ($geometry)"
