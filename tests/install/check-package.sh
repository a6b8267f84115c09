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
  "./usr/share/man/man1/makesorvane.1.gz"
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
[ $status -eq 0 ] && echo "the package is sound: $deb"
exit $status
