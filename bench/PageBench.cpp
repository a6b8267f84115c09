// Making one page: the month's cells and the full-width, centred page file.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "page/CalendarPage.h"

namespace {

void BM_FullWidthCentredPage(benchmark::State& state) {
  const std::array<std::string, 7> names{"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85",
                                         "\x96\xD8", "\x8B\xE0", "\x93\x79"};
  const page::PageSettings settings{"2024", "5", 1, "1", "*", true};
  for (auto _ : state) {
    const page::CellTexts cells = page::MonthCells(2024, 5, 0, names);
    std::string page = page::FormatPage(settings, cells);
    benchmark::DoNotOptimize(page.data());
  }
}
BENCHMARK(BM_FullWidthCentredPage);

}  // namespace
