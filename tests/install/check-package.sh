#!/usr/bin/env bash
# Checks the Debian package: its control fields and files, lintian, and the desktop files
# as they are once unpacked. Usage: check-package.sh PACKAGE.deb VERSION
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
deb=$1
version=$2
status=0
# The application id, from the package's launcher entry.
id=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed -n 's|^\./usr/share/applications/\(.*\)\.desktop$|\1|p')
[ -n "$id" ] || { echo "the package has no launcher entry"; exit 1; }

info=$(dpkg-deb --info "$deb")
for field in "Package: makesorvane" "Version: $version" "Section: utils" "Architecture: amd64" \
  "Recommends: qt6-translations-l10n"; do
  grep -q "^ $field\$" <<<"$info" || { echo "the control file lacks \"$field\""; status=1; }
done
for needed in fonts-ipafont-gothic libqt6widgets6; do
  grep -q "^ Depends:.*$needed" <<<"$info" || { echo "Depends lacks $needed"; status=1; }
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
expected=(
  "./usr/bin/makesorvane"
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  "./usr/share/doc/makesorvane/copyright"
  "./usr/share/doc/makesorvane/changelog.gz"
  "./usr/share/doc/makesorvane/README.gz"
  "./usr/share/doc/makesorvane/business-days.png"
  "./usr/share/man/man1/makesorvane.1.gz"
  "./usr/share/man/ja/man1/makesorvane.1.gz"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  grep -qx -- "$file" <<<"$contents" || { echo "missing from the package: $file"; status=1; }
done

# Errors fail; warnings and notes are shown.
lintian --fail-on error "$deb" || status=1

root=$(mktemp -d)
remove_at_exit "$root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" || status=1
grep -q "^License: Expat" "$root/usr/share/doc/makesorvane/copyright" ||
  { echo "the copyright file names no licence"; status=1; }
# The manual pages: each renders without a complaint from groff, has a NAME line for
# whatis, and names only documents that the package holds.
for page in man/man1 man/ja/man1; do
  file="$root/usr/share/$page/makesorvane.1.gz"
  complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null || true)
  [ -z "$complaints" ] || { echo "groff complains about $page: $complaints"; status=1; }
  lexgrog "$file" | grep -q ': "makesorvane - ' || { echo "$page has no NAME line"; status=1; }
  named=$(zcat "$file" | { grep -o '/usr/share/doc/[^ ]*' || true; } | sort -u)
  [ -n "$named" ] || { echo "$page names none of the package's documents"; status=1; }
  for document in $named; do
    [ -f "$root$document" ] || { echo "$page names $document, which the package lacks"; status=1; }
  done
done
zcat "$root/usr/share/man/ja/man1/makesorvane.1.gz" | grep -q '^\.SH 名前' ||
  { echo "the Japanese manual page is not in Japanese"; status=1; }
# The guide, in both languages, in UTF-8.
guide=$(zcat "$root/usr/share/doc/makesorvane/README.gz")
iconv -f UTF-8 -t UTF-8 <<<"$guide" >/dev/null || { echo "the guide is not UTF-8"; status=1; }
for heading in "■ 使い方" "■ Using it"; do
  grep -qx "$heading" <<<"$guide" || { echo "the guide lacks \"$heading\""; status=1; }
done
[ $status -eq 0 ] && echo "the package is sound: $deb"
exit $status
