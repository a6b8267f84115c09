# Shared by every script here: the Debian packages the build needs, the build itself, and a
# virtual display for what needs one.
# Source it; it sets ROOT to the repository's top folder.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and starting the window needs.
RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev qt6-translations-l10n fonts-ipafont-gothic)

# The web checks of the HTML5 page and its screenshot: Node.js for the npm packages, Java
# for the Nu Html Checker, Chromium for axe-core. Debian's nodejs comes without npm.
WEB_PACKAGES=(nodejs default-jre-headless chromium)
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)

# Installs the web checkers' npm packages as package-lock.json pins them, without their
# install scripts: the only one would download a Java of its own.
install_web_checkers() {
  (cd "$ROOT" && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
}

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
# change) and builds it, with warnings as errors.
build_tree() {
  local dir=$1
  shift
  local stamp="$dir/.sorvane-options" options="$*"
  if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$options" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -DSORVANE_WERROR=ON "$@" >/dev/null
    printf '%s' "$options" >"$stamp"
  fi
  cmake --build "$dir" --parallel
}

# start_virtual_display WIDTHxHEIGHT: starts Xvfb on a display number it picks itself
# (-displayfd, so none is guessed) and exports DISPLAY. The display, programs given to
# stop_at_exit and paths given to remove_at_exit go when the script exits, however it ends.
STARTED_PIDS=()
MADE_PATHS=()
clean_up_at_exit() {
  local pid
  for pid in "${STARTED_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ ${#MADE_PATHS[@]} -eq 0 ] && return 0
  # A program just stopped (a Wine server saving its registry) may still write there.
  local attempt
  for attempt in 1 2 3; do
    rm -rf "${MADE_PATHS[@]}" 2>/dev/null && return 0
    sleep 1
  done
  rm -rf "${MADE_PATHS[@]}"
}
trap clean_up_at_exit EXIT
stop_at_exit() { STARTED_PIDS+=("$1"); }
remove_at_exit() { MADE_PATHS+=("$1"); }
start_virtual_display() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  stop_at_exit $!
  for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n 1 "$number_file")"
  rm -f "$number_file"
}
