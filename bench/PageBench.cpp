// Making one page: the full-width, centred page as the window makes it (MakePage, from
// the boxes' Unicode texts), the classic page from Shift_JIS settings it equals, the
// shop's page with marks and 営業日, and MakePage with a long paste in the fill box.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "SampleRequest.h"
#include "SampleRules.h"
#include "page/CalendarPage.h"
#include "page/MakePage.h"

namespace {

void BM_MakePageFullWidthCentred(benchmark::State& state) {
  const page::PageRequest request{
      .yearText = "2024",
      .monthText = "5",
      .borderText = "1",
      .fillText = "*",
      .alignIndex = 1,
      .fullWidth = true,
      .year = 2024,
      .month = 5,
      .dayNames = {"日", "月", "火", "水", "木", "金", "土"},
      .fullDayNames = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
      .choices = {}};
  for (auto _ : state) {
    std::string page = page::MakePage(request);
    benchmark::DoNotOptimize(page.data());
  }
}
BENCHMARK(BM_MakePageFullWidthCentred);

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

// The May 2024 page with 土日・祝日に色 and the shop's 営業日: each day's holiday and
// status, the titles of its marked days and the rules' comment.
void BM_MakePageMarkedWithBusinessDays(benchmark::State& state) {
  page::PageRequest request = sample::May2024();
  request.choices.markDays = true;
  request.choices.businessDays = true;
  request.choices.businessRules = sample::ShopRules();
  for (auto _ : state) {
    std::string page = page::MakePage(request);
    benchmark::DoNotOptimize(page.data());
  }
}
BENCHMARK(BM_MakePageMarkedWithBusinessDays);

// 100 KB of text that Shift_JIS lacks in 充填文字, in a UTF-8 page: each
// character must cost no more than its own conversion (target: under 10 ms).
// The argument picks the text: 0 emoji, 1 "e" with a combining acute accent.
void BM_MakePageWithALongFill(benchmark::State& state) {
  const std::string unit = state.range(0) == 0 ? "\U0001F600" : "e\u0301";
  page::PageRequest request = sample::May2024();
  request.choices.encoding = page::PageEncoding::kUtf8;
  while (request.fillText.size() + unit.size() <= 100 * 1024) request.fillText += unit;
  for (auto _ : state) {
    std::string page = page::MakePage(request);
    benchmark::DoNotOptimize(page.data());
  }
  state.SetLabel(state.range(0) == 0 ? "emoji" : "e + U+0301");
}
BENCHMARK(BM_MakePageWithALongFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
