#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own source package of the Qt this machine has,
# with MinGW-w64, and installs it into a cache outside the clone that later runs reuse.
# Prints the install folder on its last line. Usage: scripts/build-qt-windows.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"

ensure_packages "${QT_WINDOWS_PACKAGES[@]}"
qt_windows_settings

if [ -f "$QT_WINDOWS_PREFIX/.complete" ]; then
  echo "$QT_WINDOWS_PREFIX"
  exit 0
fi
# One build at a time per cache folder; a run that waited finds the other's Qt.
mkdir -p "$QT_WINDOWS_CACHE"
exec 9>"$QT_WINDOWS_PREFIX.lock"
flock 9
if [ -f "$QT_WINDOWS_PREFIX/.complete" ]; then
  echo "$QT_WINDOWS_PREFIX"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-qt-windows.XXXXXX")
remove_at_exit "$work"
echo "Building Qt $QT_WINDOWS_VERSION for Windows (a one-time cost) in $work" >&2
started=$(date +%s)

# A private deb-src list, package lists and cache: the system's apt set-up stays untouched.
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts"
# The source comes from the archive and suite that gave this machine its Qt (apt's own
# configuration names them), at the very same version.
apt-cache madison qt6-base-dev | awk -F' [|] ' -v version="$QT_WINDOWS_DEBIAN_VERSION" '
  $2 == version { split($3, where, " "); split(where[2], suite, "/")
                  print "deb-src " where[1] " " suite[1] " " suite[2] }' |
  sort -u >"$work/apt/sources.list"
[ -s "$work/apt/sources.list" ] || {
  echo "apt knows no archive with qt6-base $QT_WINDOWS_DEBIAN_VERSION" >&2
  exit 1
}
apt_private=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/parts" -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache" -o "APT::Sandbox::User=root")
apt-get "${apt_private[@]}" update -q >&2
# apt-get source unpacks with dpkg-source --no-check: it only downloads here, and
# dpkg-source checks the .dsc's signature against Debian's keyring and every file
# against the .dsc's checksums before it unpacks and applies Debian's patches.
(cd "$work" && apt-get "${apt_private[@]}" source -q --download-only \
  "qt6-base=$QT_WINDOWS_DEBIAN_VERSION" >&2)
dsc=$work/qt6-base_${QT_WINDOWS_DEBIAN_VERSION#*:}.dsc
source_dir=$work/qt6-base
dpkg-source --require-valid-signature -x "$dsc" "$source_dir" >&2

# dpkg-source has applied Debian's whole patch series; the security patches named in
# windows-common.sh are in the key, and must be among them.
for patch in "${QT_WINDOWS_PATCHES[@]}"; do
  grep -qx "$patch" "$source_dir/debian/patches/series" || {
    echo "Debian's series has no $patch" >&2
    exit 1
  }
done

cmake -S "$source_dir" -B "$work/build" -G Ninja "${QT_WINDOWS_OPTIONS[@]}" \
  -DCMAKE_INSTALL_PREFIX="$QT_WINDOWS_PREFIX" >"$work/configure.log" 2>&1 || {
  tail -n 40 "$work/configure.log" >&2
  exit 1
}
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || {
  grep -m 20 -B 2 -A 10 'error' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
  exit 1
}
# The stamp comes last: a half-made install is never taken for a complete one.
rm -rf "$QT_WINDOWS_PREFIX"
cmake --install "$work/build" >/dev/null
qt_windows_copy_runtime "$QT_WINDOWS_PREFIX/bin"
printf '%s\n' "${QT_WINDOWS_KEY_TEXT}" >"$QT_WINDOWS_PREFIX/.complete"
echo "Qt for Windows built in $(($(date +%s) - started)) s" >&2
echo "$QT_WINDOWS_PREFIX"
