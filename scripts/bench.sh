#!/usr/bin/env bash
# Runs the benchmarks and prints the figures and ratios the README reports.
# Usage: scripts/bench.sh [extra Google Benchmark flags]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${RUN_PACKAGES[@]}" libbenchmark-dev libx11-dev python3
build_tree "$ROOT/build-release" -DCMAKE_BUILD_TYPE=Release -DSORVANE_BUILD_TESTS=OFF \
  -DSORVANE_BUILD_BENCH=ON

json="$ROOT/build-release/bench.json"
"$ROOT/build-release/bench/sorvane_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_out="$json" --benchmark_out_format=json "$@"
picture_json="$ROOT/build-release/picture-bench.json"
QT_QPA_PLATFORM=offscreen "$ROOT/build-release/bench/picture_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_out="$picture_json" \
  --benchmark_out_format=json "$@"

python3 - "$json" "$picture_json" <<'PY'
import json, sys
runs = {b["run_name"]: b for path in sys.argv[1:] for b in json.load(open(path))["benchmarks"]
        if b.get("aggregate_name") == "median"}
mb = lambda name: runs[name]["bytes_per_second"] / 1e6
ns = lambda name: runs[name]["real_time"]  # the benchmarks report nanoseconds
small, large = mb("BM_HanToZen/4096"), mb("BM_HanToZen/16777216")
# The conversion alone: the large run less the cost of its fresh output buffer.
compute = 16 * 2**20 / (ns("BM_HanToZen/16777216") - ns("BM_FreshOutputBuffer/16777216")) * 1e3
print()
print("| figure | value | target |")
print("|---|---|---|")
print(f"| HanToZen, 4 KiB | {small:.0f} MB/s | |")
print(f"| HanToZen, 16 MiB | {large:.0f} MB/s | within 15% of 4 KiB: {large / small:.2f} of it |")
print(f"| HanToZen, 16 MiB, less its fresh output buffer | {compute:.0f} MB/s | {compute / small:.2f} of 4 KiB |")
for size, label in ((4096, "4 KiB"), (16777216, "16 MiB")):
    han, ref = mb(f"BM_HanToZen/{size}"), mb(f"BM_IconvCp932ToUtf8/{size}")
    print(f"| HanToZen against iconv CP932 to UTF-8, {label} | {han / ref:.2f} times as fast | at least 1 |")
print(f"| one full-width, centred page as the window makes it (MakePage) | {ns('BM_MakePageFullWidthCentred') / 1000:.2f} µs | under 10 µs |")
print(f"| the same page from Shift_JIS settings (FormatPage) | {ns('BM_FullWidthCentredPage') / 1000:.2f} µs | |")
print(f"| the May 2024 page with marks and the shop's 営業日 (MakePage) | {ns('BM_MakePageMarkedWithBusinessDays') / 1000:.1f} µs | |")
ms = lambda name: runs[name]["real_time"]  # reported in milliseconds
print(f"| MakePage, 100 KB of emoji in 充填文字 (UTF-8) | {ms('BM_MakePageWithALongFill/0'):.1f} ms | under 10 ms |")
print(f"| MakePage, 100 KB of e + U+0301 in 充填文字 (UTF-8) | {ms('BM_MakePageWithALongFill/1'):.1f} ms | |")
print(f"| the shop's page drawn as a 1080 × 1350 picture (DrawPicture) | {ms('BM_DrawPicture1080x1350'):.1f} ms | under 100 ms |")
print(f"| the same made into its PNG file with the rules (PictureBytes) | {ms('BM_PictureFile1080x1350'):.1f} ms | |")
PY
