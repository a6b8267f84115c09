#!/usr/bin/env bash
# The Windows installer's round trip in a Wine prefix of its own: a silent per-user
# install puts the ZIP's files, a Start menu entry and an Apps & features entry in place;
# the installed program starts on its own files (loading every DLL it ships, and only from
# its folder); the silent uninstall leaves nothing behind. All of it as on a Japanese
# Windows (code page 932: Wine takes it from the Unix locale; SORVANE_WINE_LOCALE names
# another).
# Usage: check-installer.sh SETUP.exe PORTABLE.zip VERSION
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

export LC_ALL=${SORVANE_WINE_LOCALE:-ja_JP.UTF-8}
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || {
  echo "installer: this system has no locale $LC_ALL (scripts/test-windows.sh makes it)" >&2
  exit 1
}

setup=$1 zip_file=$2 version=$3
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\MakeSorvane'

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-installer.XXXXXX")
remove_at_exit "$work"
start_virtual_display 1280x1024
export WINEPREFIX=$work/wine WINEDEBUG=-all
wineboot --init >/dev/null 2>&1
wineserver -w

fail() {
  echo "installer: $*" >&2
  exit 1
}
# settle WHAT: waits for every program of the prefix to end.
settle() { timeout 120 wineserver -w || fail "$1 did not end"; }

user_dir=$WINEPREFIX/drive_c/users/$(id -un)
install_dir="$user_dir/AppData/Local/Programs/Make Sorvane"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Make Sorvane.lnk"
# Everything on the Windows drive but what Wine itself keeps changing.
drive_files() {
  (cd "$WINEPREFIX/drive_c" && find . \( -path ./windows -o -path "./users/$(id -un)/Temp" \) -prune \
    -o -print | sort)
}
registry_value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = $2 = ""; sub(/^ +/, ""); print }'; }

drive_files >"$work/before.txt"
wine "$setup" /S
settle "the installer"

[ -f "$install_dir/makesorvane.exe" ] || fail "no makesorvane.exe in $install_dir"
[ -f "$shortcut" ] || fail "no Start menu entry"
[ "$(registry_value DisplayName)" = "Make Sorvane" ] || fail "no Apps & features entry"
[ "$(registry_value DisplayVersion)" = "$version" ] || fail "Apps & features shows no version $version"
[ "$(registry_value UninstallString)" = "\"C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Make Sorvane\\uninstall.exe\"" ] ||
  fail "Apps & features has no uninstaller: $(registry_value UninstallString)"
# The installer puts the very files of the portable ZIP, and its uninstaller.
diff <(unzip -Z1 "$zip_file" | grep -v '/$' | sed 's|^[^/]*/||' | sort) \
  <(cd "$install_dir" && find . -type f ! -name uninstall.exe | sed 's|^\./||' | sort) ||
  fail "the installed files are not the ZIP's"

# The installed program, alone: no WINEPATH, so Qt comes from its own folder.
WINEDEBUG=+loaddll wine "$install_dir/makesorvane.exe" >"$work/program.log" 2>&1 &
program=$!
stop_at_exit "$program"
for _ in $(seq 600); do
  xdotool search --onlyvisible --name '^Make Sorvane$' >/dev/null 2>&1 && break
  sleep 0.1
done
window=$(xdotool search --onlyvisible --name '^Make Sorvane$' | head -n 1)
[ -n "$window" ] || fail "the installed program shows no window"
loaded=$(grep -o 'Loaded L"[^"]*"' "$work/program.log" | tr -d '\r' | sed 's/^Loaded L"//; s/"$//; s/\\\\/\\/g' | tr 'A-Z' 'a-z' | sort -u)
while read -r dll; do
  windows_path=$(printf 'c:\\users\\%s\\appdata\\local\\programs\\make sorvane\\%s' "$(id -un)" "${dll//\//\\}" | tr 'A-Z' 'a-z')
  grep -qxF "$windows_path" <<<"$loaded" || fail "the program never loads $dll: it need not ship"
done < <(cd "$install_dir" && find . -name '*.dll' | sed 's|^\./||')
grep -i 'qt6\|qwindows' <<<"$loaded" | grep -v 'programs\\make sorvane\\' &&
  fail "Qt loaded from outside the program's folder"
# 終了, as the user ends it (the button sits on the client area, below the menu bar).
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 400 $((HEIGHT - 271 + 244)) click 1
settle "the program, on 終了,"

wine "$install_dir/uninstall.exe" /S
settle "the uninstaller" # which runs from a copy of itself
[ ! -e "$install_dir" ] || fail "the uninstaller left $(cd "$install_dir" && find . | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu entry"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left the Apps & features entry"
drive_files >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" || fail "the round trip left these files"
echo "installer: installed, started, uninstalled; nothing left"
