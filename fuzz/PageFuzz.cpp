// Fuzzes the month cells and the page with random settings and cell texts, and
// MakePage with random box texts and choices.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "FuzzProperty.h"
#include "SampleRequest.h"
#include "page/CalendarPage.h"
#include "page/MakePage.h"
#include "page/encoding/ShiftJis.h"

namespace {

// A box's text: any bytes but line breaks, which a single-line box cannot hold.
std::string BoxText(FuzzedDataProvider& provider) {
  std::string text = provider.ConsumeRandomLengthString(64);
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

std::size_t CountOf(const std::string& text, char c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// Every line ends in CR LF; returns how many there are.
std::size_t CheckedLines(const std::string& page) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] != '\n') continue;
    Check(i > 0 && page[i - 1] == '\r', "every line ends in CR LF");
    ++lines;
  }
  Check(page.size() >= 2 && page.compare(page.size() - 2, 2, "\r\n") == 0,
        "the last line ends too");
  return lines;
}

void CheckRequest(FuzzedDataProvider& provider) {
  page::PageRequest request;
  request.yearText = BoxText(provider);
  request.monthText = BoxText(provider);
  request.borderText = BoxText(provider);
  request.fillText = BoxText(provider);
  request.alignIndex = provider.ConsumeIntegralInRange(-1, 3);
  request.fullWidth = provider.ConsumeBool();
  request.year = provider.ConsumeIntegralInRange(1, 9999);
  request.month = provider.ConsumeIntegralInRange(1, 12);
  request.dayNames = {"日", "月", "火", "水", "木", "金", "土"};
  request.fullDayNames = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
  page::PageChoices& choices = request.choices;
  choices.markDays = provider.ConsumeBool();
  choices.mondayFirst = provider.ConsumeBool();
  choices.eraHeading = provider.ConsumeBool();
  choices.monthCount = provider.ConsumeIntegralInRange(1, 12);
  choices.form = provider.ConsumeBool() ? page::PageForm::kHtml5 : page::PageForm::kClassic;
  choices.encoding =
      provider.ConsumeBool() ? page::PageEncoding::kUtf8 : page::PageEncoding::kShiftJis;

  std::string made;
  try {
    made = page::MakePage(request);
  } catch (const page::BoxEncodingError& error) {
    // No page holds a control character or a noncharacter (one sequence each).
    const std::string& c = error.Character();
    const auto lead = c.empty() ? 0u : static_cast<unsigned char>(c[0]);
    const bool noPageHoldsIt =
        lead < 0x20 || lead == 0x7F ||
        (lead == 0xC2 && c.size() == 2 && static_cast<unsigned char>(c[1]) <= 0x9F) ||
        c.ends_with("\xBF\xBE") || c.ends_with("\xBF\xBF") ||
        (c.size() == 3 && c.compare(0, 2, "\xEF\xB7") == 0);
    Check(choices.encoding == page::PageEncoding::kShiftJis || c == "\uFFFD" || noPageHoldsIt,
          "UTF-8 refuses only what is no UTF-8, a control character or a noncharacter");
    return;
  } catch (const std::out_of_range&) {
    Check(request.year + (request.month - 1 + choices.monthCount - 1) / 12 > 9999,
          "only months past the year 9999 are refused");
    return;
  }
  const std::size_t linesPerMonth = choices.form == page::PageForm::kHtml5 ? 70 : 68;
  Check(CheckedLines(made) == linesPerMonth * static_cast<std::size_t>(choices.monthCount),
        "each month has its lines");

  if (choices.form == page::PageForm::kHtml5) {
    // The boxes' texts are escaped: plain texts give the same markup.
    page::PageRequest plain = request;
    plain.yearText = plain.monthText = "1";
    // A border that is a number gives every cell a style; keep that apart.
    const bool digits = std::all_of(request.borderText.begin(), request.borderText.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) plain.borderText = "x";
    plain.fillText = request.fillText.empty() ? "" : "x";
    const std::string reference = page::MakePage(plain);
    for (const char c : {'<', '>', '"'}) {
      Check(CountOf(made, c) == CountOf(reference, c), "box texts add no markup");
    }
  } else if (!choices.markDays && !choices.mondayFirst && !choices.eraHeading &&
             choices.monthCount == 1 && choices.encoding == page::PageEncoding::kShiftJis) {
    Check(made == sample::FormatPageOf(request), "every choice off gives the page of old");
  }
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

  Check(CheckedLines(page::FormatPage(settings, cells)) == 68, "a page has 68 lines");

  CheckRequest(provider);
  return 0;
}
