#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop files there.
# Usage: check-install.sh BUILD_DIR APP_ID VERSION
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
build=$1
id=$2
version=$3
prefix=$(mktemp -d)
remove_at_exit "$prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  "bin/makesorvane"
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/doc/makesorvane/README.gz"
  "share/doc/makesorvane/business-days.png"
  "share/man/man1/makesorvane.1.gz"
  "share/man/ja/man1/makesorvane.1.gz"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
  if [ ! -s "$prefix/$file" ]; then
    echo "missing from the install: $file"
    status=1
  fi
done
[ -x "$prefix/bin/makesorvane" ] || { echo "bin/makesorvane is not executable"; status=1; }
for size in 16 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
    { echo "the ${size}px icon is not ${size}x${size}"; status=1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
# man finds each language's page under the prefix, as the pages tell the reader to ask.
for language in C ja; do
  case $language in C) want=man/man1 ;; ja) want=man/ja/man1 ;; esac
  found=$(MANPATH="$prefix/share/man" man -L "$language" -w makesorvane 2>&1)
  [ "$found" = "$prefix/share/$want/makesorvane.1.gz" ] ||
    { echo "man -L $language makesorvane finds \"$found\", not share/$want"; status=1; }
done
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" || status=1
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
  { echo "the metainfo does not carry the project's version"; status=1; }
# A homepage and screenshots only where one is given (-DSORVANE_HOMEPAGE=...).
homepage=${4:-}
web=$(grep -c "<url type=\"homepage\">\|<screenshots>" "$prefix/share/metainfo/$id.metainfo.xml" || true)
if [ -n "$homepage" ]; then want=2; else want=0; fi
[ "$web" -eq "$want" ] || { echo "the metainfo names a homepage only if one is given ($homepage)"; status=1; }
# Desktops match the running window to its launcher by the window's class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
start_virtual_display 1024x768
QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$prefix/bin/makesorvane" >/dev/null 2>&1 &
stop_at_exit $!
shown=""
for _ in $(seq 100); do
  shown=$(xprop -name "Make Sorvane" WM_CLASS 2>/dev/null) && break
  sleep 0.1
done
# WM_CLASS(STRING) = "instance", "class"
[ -n "$wm_class" ] && [ "${shown##*, }" = "\"$wm_class\"" ] ||
  { echo "the window's class ($shown) is not the entry's StartupWMClass ($wm_class)"; status=1; }
exit $status
