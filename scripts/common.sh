# Shared by run.sh and test.sh: the Debian packages the build needs, and the build itself.
# Source it; it sets ROOT to the repository's top folder.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and starting the window needs.
RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic)

# The program's own build tree (scripts/run.sh, the screenshot, cmake --install build).
RUN_TREE="$ROOT/build"
RUN_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_BENCH=OFF)

is_installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# Installs the named Debian packages that are missing: with apt-get as root, with sudo
# otherwise. Quick when all are there; stops with the list when it cannot install.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    is_installed "$pkg" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Missing Debian packages: ${missing[*]}" >&2
      echo "Install them as root: apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "Installing Debian packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo[@]}" apt-get install -y -q "${missing[@]}"; then
    # A fresh machine has no package lists yet.
    "${sudo[@]}" apt-get update -q && "${sudo[@]}" apt-get install -y -q "${missing[@]}" || {
      echo "Missing Debian packages: ${missing[*]} (apt-get could not install them)" >&2
      exit 1
    }
  fi
}

# build_tree DIR [CMAKE_OPTIONS...]: configures DIR once (again only when the options
# change) and builds it.
build_tree() {
  local dir=$1
  shift
  local stamp="$dir/.sorvane-options" options="$*"
  if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$options" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    printf '%s' "$options" >"$stamp"
  fi
  cmake --build "$dir" --parallel
}
