// Fuzzes the month cells and the page with random settings and cell texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzProperty.h"
#include "page/CalendarPage.h"

namespace {

// A box's text: any bytes but line breaks, which a single-line box cannot hold.
std::string BoxText(FuzzedDataProvider& provider) {
  std::string text = provider.ConsumeRandomLengthString(64);
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const int year = provider.ConsumeIntegralInRange(1, 9999);
  const int month = provider.ConsumeIntegralInRange(1, 12);
  const int startOfWeek = provider.ConsumeIntegral<int>() % 1000;
  std::array<std::string, 7> names;
  for (std::string& name : names) {
    name = BoxText(provider);
    if (name.empty()) name = "x";  // the window never has an empty day name
  }
  page::PageSettings settings{BoxText(provider), BoxText(provider), provider.ConsumeIntegral<int>(),
                              BoxText(provider), BoxText(provider), provider.ConsumeBool()};

  const page::CellTexts cells = page::MonthCells(year, month, startOfWeek, names);
  int days = 0;
  for (int row = 1; row < 7; ++row) {
    for (const std::string& cell : cells[row]) days += cell.empty() ? 0 : 1;
  }
  Check(days >= 28 && days <= 31, "every day of the month has a cell");

  const std::string page = page::FormatPage(settings, cells);
  std::size_t lines = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] != '\n') continue;
    Check(i > 0 && page[i - 1] == '\r', "every line ends in CR LF");
    ++lines;
  }
  Check(lines == 68, "a page has 68 lines");
  Check(page.size() >= 2 && page.compare(page.size() - 2, 2, "\r\n") == 0,
        "the last line ends too");
  return 0;
}
