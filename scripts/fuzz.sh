#!/usr/bin/env bash
# A longer fuzz run than the test command's: scripts/fuzz.sh [SECONDS per target, default 600].
# New inputs are kept in build-fuzz/found-*; copy the interesting ones into fuzz/corpus/.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds=${1:-600}
ensure_packages cmake ninja-build clang libclang-rt-14-dev
build_tree "$ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSORVANE_BUILD_APP=OFF -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_FUZZ=ON -DSORVANE_SANITIZE=ON
for pair in HenkanFuzz:henkan PageFuzz:page ShiftJisFuzz:shiftjis MakePageFuzz:makepage; do
  target=${pair%%:*}
  corpus=${pair##*:}
  # MakePage's inputs are long boxes, each with a time limit (as in fuzz/CMakeLists.txt).
  options=()
  [ "$target" = MakePageFuzz ] && options=(-max_len=140000 -timeout=2)
  mkdir -p "$ROOT/build-fuzz/found-$corpus"
  "$ROOT/build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
    -jobs="$(nproc)" -workers="$(nproc)" \
    "$ROOT/build-fuzz/found-$corpus" "$ROOT/fuzz/corpus/$corpus"
done
