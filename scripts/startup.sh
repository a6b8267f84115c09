#!/usr/bin/env bash
# Measures start-up on a virtual X display: the time from starting a program until its window
# is mapped, and its peak memory then, for makesorvane and for a bare Qt Widgets window.
# Usage: scripts/startup.sh [RUNS, default 10]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

runs=${1:-10}
ensure_packages "${RUN_PACKAGES[@]}" libbenchmark-dev libx11-dev xvfb xauth x11-utils
build_tree "$ROOT/build-release" -DCMAKE_BUILD_TYPE=Release -DSORVANE_BUILD_TESTS=OFF \
  -DSORVANE_BUILD_BENCH=ON
bin="$ROOT/build-release"

start_virtual_display 1024x768
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

# measure TITLE PROGRAM [ARGS...]: prints "microseconds kilobytes" for one start.
measure() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  local title=$1
  shift
  "$bin/bench/wait_for_window" "$title" >"$fifo" &
  exec 3<"$fifo"
  read -r _ <&3  # ready
  local start
  start=$(date +%s%6N)
  "$@" >/dev/null 2>&1 &
  local pid=$!
  local mapped
  read -r mapped <&3
  exec 3<&-
  rm -f "$fifo"
  local peak
  peak=$(awk '/VmHWM/{print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$((mapped - start)) $peak"
}

median() { sort -n | awk '{v[NR]=$1} END{print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

declare -A time_us memory_kb
for name in bare label makesorvane; do
  case $name in
    bare) command=("Bare Window" "$bin/bench/bare_window") ;;
    label) command=("Label Window" "$bin/bench/bare_window" --label) ;;
    makesorvane) command=("Make Sorvane" "$bin/app/makesorvane") ;;
  esac
  measure "${command[@]}" >/dev/null  # warm the caches
  results=$(for _ in $(seq "$runs"); do measure "${command[@]}"; done)
  time_us[$name]=$(cut -d' ' -f1 <<<"$results" | median)
  memory_kb[$name]=$(cut -d' ' -f2 <<<"$results" | median)
done

# The window with one Japanese label pays for the font database and a Japanese face as
# makesorvane does, so its ratio is what the window itself costs.
echo "| start-up ($runs runs, median) | bare Qt window | with one Japanese label | makesorvane | ratio to bare | ratio to the label window |"
echo "|---|---|---|---|---|---|"
awk -v b="${time_us[bare]}" -v l="${time_us[label]}" -v m="${time_us[makesorvane]}" \
  'BEGIN{printf "| until the window is mapped | %.1f ms | %.1f ms | %.1f ms | %.2f | %.2f |\n", b/1000, l/1000, m/1000, m/b, m/l}'
awk -v b="${memory_kb[bare]}" -v l="${memory_kb[label]}" -v m="${memory_kb[makesorvane]}" \
  'BEGIN{printf "| peak memory | %.1f MB | %.1f MB | %.1f MB | %.2f | %.2f |\n", b/1024, l/1024, m/1024, m/b, m/l}'
