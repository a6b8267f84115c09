#!/usr/bin/env bash
# The Windows program's real window under Wine on a virtual X display: it maps with the
# designed client area below its menu bar, as the Linux program's does, and a page
# written through its save dialog, driven by xdotool as a user would, has the bytes of
# the page the Linux program writes the same way. The Windows program's save dialog is the
# system's (under Wine, Wine's common dialog), the Linux program's Qt's own on a display
# without a desktop: both are driven alike, a name pasted into the name box and Enter. A
# second page, Enter alone on what the dialog proposes, lands in the folder of the first
# under the months' own name, so the system's dialog got both. Before the write, business days are set
# by keyboard and mouse (書式 → 営業日, a day's menu by right click and by the Menu key), so
# that the page holds them and Windows' own menu key path is taken. Then at 150 % and 200 %
# on a 1366 x 768 screen: the main window, the About box, the 営業日 dialog and the preview
# lie on it whole, and the save dialog, the system's of the system's size, begins on it.
# Both programs run as a Japanese user's (Wine as a Japanese Windows, code page 932: it
# takes that from the Unix locale), and the pages go to a folder and a file whose names
# hold characters with a 0x5C byte in Shift_JIS and ones that no code page holds.
# SORVANE_WINE_LOCALE names another locale (C.UTF-8: Windows' 1252).
# Usage: real-window.sh WINDOWS_PROGRAM.exe QT_BIN_FOLDER LINUX_PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

windows_program=$1 qt_bin=$2 linux_program=$3
export LC_ALL=${SORVANE_WINE_LOCALE:-ja_JP.UTF-8}
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || {
  echo "real window: this system has no locale $LC_ALL (scripts/test-windows.sh makes it)" >&2
  exit 1
}
# ソ, 表, 能 and 十 end in 0x5C in Shift_JIS; 𠮷 and the emoji are in no code page.
page_folder=ソフト表示𠮷 page_name=能十😀.htm
# The designed client area (the window's form) and where the write button sits on it.
client_width=457 client_height=271
write_button_x=300 write_button_y=244

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-real-window.XXXXXX")
remove_at_exit "$work"
start_virtual_display 1280x1024
# A prefix of its own, with Wine's X11 driver (the window tests' prefix has none).
export WINEPREFIX=$work/wine WINEDEBUG=-all
wineboot --init >/dev/null 2>&1

# On failure, the screen as it was is kept for a look.
failure_shot=${TMPDIR:-/tmp}/sorvane-real-window-failure.png
fail() {
  xwd -root -silent 2>/dev/null | convert xwd:- "$failure_shot" 2>/dev/null || true
  echo "real window: $* (the screen: $failure_shot)" >&2
  exit 1
}

# wait_for SECONDS COMMAND...: retries COMMAND until it succeeds.
wait_for() {
  local tries=$(($1 * 10))
  shift
  for _ in $(seq "$tries"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# check_client_area WINDOW WIDTH HEIGHT NAME: the form's bevel, which frames the whole
# designed client area, ends at the window's bottom and right edges and begins exactly
# client_height rows up: its shadow line there, the menu bar's colour just above.
check_client_area() {
  local window=$1 width=$2 height=$3 name=$4 shot
  shot=$work/$name.png
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xwd -root -silent | convert xwd:- -crop "${width}x${height}+$X+$Y" +repage "$shot"
  pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
  local top=$((height - client_height)) shadow
  shadow=$(pixel 200 "$top")
  [ "$(pixel 200 $((height - 2)))" = "$shadow" ] &&
    [ "$(pixel 0 $((height / 2)))" = "$shadow" ] &&
    [ "$(pixel $((width - 2)) $((height / 2)))" = "$shadow" ] &&
    [ "$(pixel 200 $((top - 1)))" != "$shadow" ] ||
    fail "$name: the client area is not ${client_width}x$client_height below the menu bar (see $shot)"
}

# xdotool fails when a window goes while it searches (a dialog just closed): the search is
# then simply taken again.
visible_windows() {
  local windows
  for _ in 1 2 3 4 5; do
    windows=$(xdotool search --onlyvisible --name '.' 2>/dev/null) && break
    sleep 0.1
  done
  sort <<<"$windows"
}

# new_window BEFORE: the one window visible now that was not in BEFORE.
new_window() {
  local window=""
  for _ in $(seq 300); do
    window=$(comm -13 <(echo "$1") <(visible_windows) | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  echo "$window"
}

# set_business_days WINDOW HEIGHT NAME: 営業日を示す with 水 and 日 closed, by keyboard in
# the dialog; then the calendar's third-week Tuesday 臨時休業 "stock" (right click) and the
# next day 臨時営業 (the Menu key). An access key clicks after a moment: hence the pauses.
set_business_days() {
  local window=$1 height=$2 name=$3 before dialog
  local top=$((height - client_height))
  before=$(visible_windows)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key alt+o
  sleep 0.5
  xdotool key b
  dialog=$(new_window "$before")
  [ -n "$dialog" ] || fail "$name: no 営業日 dialog"
  sleep 1
  for key in alt+s alt+w alt+u; do
    xdotool key "$key"
    sleep 0.3
  done
  xdotool key Return
  wait_for 30 bash -c "! xdotool search --onlyvisible --name . | grep -qx $dialog" ||
    fail "$name: the 営業日 dialog stays open"
  sleep 0.5
  # The calendar's cells are 40 x 25 from 40, 40; column 2 of the third week holds a day.
  local x=$((40 + 2 * 40 + 20)) y=$((top + 40 + 3 * 25 + 12))
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.3
  before=$(visible_windows)
  xdotool mousemove --window "$window" "$x" "$y" click 3
  sleep 0.5
  xdotool key c
  dialog=$(new_window "$before")
  [ -n "$dialog" ] || fail "$name: no note dialog after a right click"
  sleep 0.5
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool type --delay 20 stock
  xdotool key Return
  sleep 0.5
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key Right Menu
  sleep 0.5
  before=$(visible_windows)
  xdotool key o
  dialog=$(new_window "$before")
  [ -n "$dialog" ] || fail "$name: no note dialog after the Menu key"
  sleep 0.5
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key Return
  sleep 0.5
}

# save_through_dialog WINDOW HEIGHT NAME [TYPED]: the write button, then in the save dialog
# (the one new window; its name box has the focus) TYPED over the name proposed, if given,
# and Enter; the dialog must go.
save_through_dialog() {
  local window=$1 height=$2 name=$3 typed=${4:-} before dialog=""
  before=$(visible_windows)
  # A click that only makes the window active again (as Wine's can, after a dialog) is
  # followed by another. Wine's own dialog takes seconds to open the first time.
  for _ in 1 2; do
    xdotool mousemove --window "$window" "$write_button_x" \
      $((height - client_height + write_button_y)) click 1
    for _ in $(seq 200); do
      dialog=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
      [ -n "$dialog" ] && break 2
      sleep 0.1
    done
  done
  [ -n "$dialog" ] || fail "no save dialog from $name"
  sleep 1
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  if [ -n "$typed" ]; then
    # xdotool types no Japanese into Wine's windows: the name comes from the clipboard, as
    # from an input method.
    # Home and Shift+End select the name proposed: Wine's name box takes no Ctrl+A.
    printf '%s' "$typed" | xclip -selection clipboard 2>/dev/null
    xdotool key Home shift+End ctrl+v
    sleep 0.5
  fi
  xdotool key Return
  wait_for 30 bash -c "! xdotool search --onlyvisible --name . | grep -qx $dialog" ||
    fail "the save dialog of $name stays open"
}

# write_page NAME PATH_AS_TYPED PROGRAM...: starts PROGRAM, checks its window, writes a
# page through the save dialog to PATH_AS_TYPED, which is NAME/$page_folder/$page_name
# in the work folder, and one more to the name proposed, ends the program; the window's
# size goes to NAME.size.
write_page() {
  local name=$1 typed=$2 output=$work/$1/$page_folder/$page_name
  shift 2
  mkdir -p "$work/$name/$page_folder"
  "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  stop_at_exit "$pid"
  wait_for 60 xdotool search --onlyvisible --name '^Make Sorvane$' ||
    fail "no window \"Make Sorvane\" from $*"
  local window width height
  window=$(xdotool search --onlyvisible --name '^Make Sorvane$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  width=$WIDTH height=$HEIGHT
  echo "${width}x${height}" >"$work/$name.size"
  [ "$width" -eq "$client_width" ] || fail "window width $width, designed $client_width"
  sleep 1 # let it paint and settle before the click
  check_client_area "$window" "$width" "$height" "$name"
  set_business_days "$window" "$height" "$name"
  save_through_dialog "$window" "$height" "$*" "$typed"
  wait_for 30 test -s "$output" || fail "no page written by $*"
  # The dialog opens next in that folder with the months' name: Enter takes it.
  sleep 1
  save_through_dialog "$window" "$height" "$*"
  wait_for 30 bash -c "find '$work/$name/$page_folder' -name '*月.htm' | grep -q ." ||
    fail "no page written to the name proposed by $*"
  sleep 1 # the main window active again
  # A click that only makes the window active again (as Wine's can, after a dialog) is
  # followed by another.
  for _ in 1 2 3; do
    xdotool mousemove --window "$window" 400 $((height - client_height + 244)) click 1
    wait_for 10 bash -c "! kill -0 $pid" && break
  done
  wait_for 30 bash -c "! kill -0 $pid" || fail "$* did not end on 終了"
}

# Each page in an empty folder of its own, so the name box's completer has nothing to offer
# (its list would lie over the window's buttons).
write_page linux "$work/linux/$page_folder/$page_name" \
  env QT_QPA_PLATFORM=xcb "$linux_program"
# The system's dialog takes the path as a Windows user types it, with backslashes: it
# refuses a name with a forward slash as one holding a character no name may hold.
windows_path=Z:$work/windows/$page_folder/$page_name
write_page windows "${windows_path//\//\\}" \
  env WINEPATH="Z:$qt_bin" wine "$windows_program"

windows_page=$work/windows/$page_folder/$page_name
cmp "$work/linux/$page_folder/$page_name" "$windows_page" || fail "the pages differ"
# The page of the name proposed: the same name from both, and the same bytes.
proposed=$(cd "$work/linux/$page_folder" && find . -name '*月.htm' -printf '%f\n')
[ -n "$proposed" ] && [ -f "$work/windows/$page_folder/$proposed" ] ||
  fail "the name proposed differs: $(ls "$work/linux/$page_folder" "$work/windows/$page_folder")"
cmp "$work/linux/$page_folder/$proposed" "$work/windows/$page_folder/$proposed" ||
  fail "the pages of the name proposed differ"
# The business days set, and in a Japanese locale the weekday row in Japanese: both
# programs take its names from the locale (in C.UTF-8 they are Sun, Mon, ...).
held=('^定休日: 水 日' '^臨時休業: [0-9-]* stock' '^臨時営業: [0-9-]*.$')
[[ $LC_ALL != ja_* ]] || held+=('<TD align="center"[^>]*>水</TD>')
for line in "${held[@]}"; do
  iconv -f CP932 -t UTF-8 "$windows_page" | grep -q "$line" || fail "the page has no line $line"
done
echo "real window under Wine ($LC_ALL): $(cat "$work/windows.size"), page $page_folder/$page_name of $(stat -c %s "$windows_page") bytes and $proposed as on Linux"

# check_on_screen WINDOW NAME: the window lies whole on the 1366 x 768 screen. Without a
# window manager Wine's X window is what shows of it (its client area, menu bar included).
check_on_screen() {
  local window=$1 name=$2
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1366 ] && [ $((Y + HEIGHT)) -le 768 ] ||
    fail "$name: ${WIDTH}x$HEIGHT+$X+$Y runs off the 1366x768 screen"
  echo "  $name: ${WIDTH}x$HEIGHT+$X+$Y"
}

# check_begins_on_screen WINDOW NAME: for the system's save dialog, which sizes itself:
# Wine's has a fixed size (640 x 480 at least, scaled with the DPI), taller than a 768-row
# screen at 150 %, and is placed where it begins on the screen, its name box in reach.
check_begins_on_screen() {
  local window=$1 name=$2
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ "$X" -lt 1366 ] && [ "$Y" -lt 768 ] ||
    fail "$name: ${WIDTH}x$HEIGHT+$X+$Y does not begin on the 1366x768 screen"
  local whole="whole on the screen"
  [ $((X + WIDTH)) -le 1366 ] && [ $((Y + HEIGHT)) -le 768 ] || whole="the system's size, larger than the screen"
  echo "  $name: ${WIDTH}x$HEIGHT+$X+$Y ($whole)"
}

# open_and_check MAIN_WINDOW NAME CHECK KEY...: the keys open one new window, which CHECK
# (check_on_screen, check_begins_on_screen) finds on the screen.
open_and_check() {
  local main=$1 name=$2 check=$3 before opened=""
  shift 3
  before=$(visible_windows)
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
  for _ in $(seq 100); do
    opened=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
    [ -n "$opened" ] && break
    sleep 0.1
  done
  [ -n "$opened" ] || fail "$name did not open"
  sleep 1 # placed and painted
  "$check" "$opened" "$name"
  LAST_OPENED=$opened
}

# small_screen DPI: the program at DPI (144 is 150 %, 192 is 200 %) on a 1366 x 768 screen:
# the main window, the About box, the 営業日 dialog and the preview each lie on it whole; the
# save dialog begins on it.
small_screen() {
  local dpi=$1
  start_virtual_display 1366x768
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -w
  env WINEPATH="Z:$qt_bin" wine "$windows_program" >"$work/small-$dpi.log" 2>&1 &
  local pid=$!
  stop_at_exit "$pid"
  wait_for 60 xdotool search --onlyvisible --name '^Make Sorvane$' ||
    fail "no window \"Make Sorvane\" at $dpi dpi"
  local window
  window=$(xdotool search --onlyvisible --name '^Make Sorvane$' | head -n 1)
  sleep 1
  echo "at $dpi dpi on 1366x768:"
  check_on_screen "$window" "main window"
  open_and_check "$window" "save dialog" check_begins_on_screen alt+w
  xdotool key Escape
  wait_for 30 bash -c "! xdotool search --onlyvisible --name . | grep -qx $LAST_OPENED" ||
    fail "the save dialog stays open"
  open_and_check "$window" "About box" check_on_screen alt+a
  xdotool key Escape
  wait_for 30 bash -c "! xdotool search --onlyvisible --name . | grep -qx $LAST_OPENED" ||
    fail "the About box stays open"
  open_and_check "$window" "営業日 dialog" check_on_screen alt+o b
  xdotool key Escape
  wait_for 30 bash -c "! xdotool search --onlyvisible --name . | grep -qx $LAST_OPENED" ||
    fail "the 営業日 dialog stays open"
  open_and_check "$window" "preview" check_on_screen alt+f v
  kill "$pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  timeout 30 wineserver -w || true
}
small_screen 144
small_screen 192
# The prefix's Wine server saves its registry as it ends: let it end before the prefix goes.
wineserver -k 2>/dev/null || true
timeout 30 wineserver -w || true
