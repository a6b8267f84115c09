// Fuzzes the month cells and the page with random settings and cell texts,
// MakePage with random box texts and choices, business days among them, and
// ReadPage with the pages made and with the raw input.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzProperty.h"
#include "FuzzedRules.h"
#include "RulesOfComment.h"
#include "SampleRequest.h"
#include "koyomi/BusinessDays.h"
#include "page/BusinessColours.h"
#include "page/CalendarPage.h"
#include "page/MakePage.h"
#include "page/PageModel.h"
#include "page/PageReader.h"
#include "page/RulesComment.h"
#include "page/encoding/PageCharacters.h"
#include "page/encoding/ShiftJis.h"

namespace {

// A box's text: any bytes but line breaks, which a single-line box cannot hold.
std::string BoxText(FuzzedDataProvider& provider) {
  // At most 64 bytes, which may be none, include NULs or be invalid UTF-8.
  std::string text = provider.ConsumeRandomLengthString(64);
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

// A name or note as the dialog and the day menu give it: a box's text without
// the spaces around it, which they take off, and so does a comment's reader.
std::string RulesText(FuzzedDataProvider& provider) {
  std::string text = BoxText(provider);
  const auto spaceAt = [&text](bool front) {
    for (const std::string_view space : {" ", "\t", "\u3000"}) {
      if (front ? text.starts_with(space) : text.ends_with(space)) return space.size();
    }
    return std::size_t{0};
  };
  for (std::size_t n; (n = spaceAt(true)) > 0;) text.erase(0, n);
  for (std::size_t n; (n = spaceAt(false)) > 0;) text.erase(text.size() - n);
  return text;
}

// Whether a name, note, word or colour set's name of `rules` holds a
// character no page may hold.
bool HoldsUnwritable(const koyomi::BusinessRules& rules) {
  for (const koyomi::ClosurePeriod& period : rules.periods) {
    if (page::FirstUnwritableCharacter(period.name)) return true;
  }
  for (const auto& [date, single] : rules.singleDays) {
    if (page::FirstUnwritableCharacter(single.note)) return true;
  }
  for (const auto field : koyomi::kWordFields) {
    if (page::FirstUnwritableCharacter(rules.words.*field)) return true;
  }
  return page::FirstUnwritableCharacter(rules.colours.set).has_value();
}

std::size_t CountOf(const std::string& text, char c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// Every line ends in CR LF; returns how many there are.
std::size_t CheckedLines(const std::string& page) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] != '\n') continue;
    // The test of i comes first, so a page that opens with LF fails the check instead of reading
    // before the string.
    Check(i > 0 && page[i - 1] == '\r', "every line ends in CR LF");
    ++lines;
  }
  // The loop looks only at line feeds, so text after the last one would go unnoticed without this;
  // an empty page fails here too.
  Check(page.size() >= 2 && page.compare(page.size() - 2, 2, "\r\n") == 0,
        "the last line ends too");
  return lines;
}

// With business days the page ends in the rules' comment, which never holds
// "--" but at its ends and reads back in UTF-8; returns its lines.
std::size_t CheckedComment(const std::string& made, const page::PageRequest& request) {
  const std::size_t start = made.rfind("<!-- makesorvane ");
  Check(start != std::string::npos, "the page ends in the rules' comment");
  const std::string comment = made.substr(start);
  std::size_t dashes = 0;
  for (std::size_t at = comment.find("--"); at != std::string::npos;
       at = comment.find("--", at + 2)) {
    ++dashes;
  }
  Check(dashes == 2 && comment.ends_with("-->\r\n"), "the comment holds no other --");
  if (request.choices.encoding == page::PageEncoding::kUtf8) {
    const koyomi::BusinessRules read = sample::RulesOfComment(comment);
    const koyomi::BusinessRules& rules = request.choices.businessRules;
    const koyomi::BusinessRules normal = koyomi::Normalized(rules);
    const auto kinds = [](const koyomi::BusinessRules& of) {
      std::vector<koyomi::SingleDayKind> found;
      for (const auto& [date, single] : of.singleDays) found.push_back(single.kind);
      return found;
    };
    Check(read.closedWeekdays == normal.closedWeekdays &&
              read.closedNthWeekdays == normal.closedNthWeekdays &&
              read.holidaysClosed == rules.holidaysClosed &&
              read.periods.size() == rules.periods.size() &&
              read.singleDays.size() == rules.singleDays.size(),
          "the comment reads back");
    Check(read.halfClosedWeekdays == normal.halfClosedWeekdays &&
              read.halfClosedNthWeekdays == normal.halfClosedNthWeekdays &&
              read.closedHalves == normal.closedHalves && kinds(read) == kinds(rules),
          "the comment reads the half days back");
    Check(read.words == rules.words && read.colours == rules.colours,
          "the comment reads the words and colours back");
  }
  return CountOf(comment, '\n');
}

// The legends' and notes' lines: a legend for each month of the page that has a
// marked day, and a notes' line for each that has days with words of their own
// (as the page's model lists them).
std::size_t LegendLines(const page::PageRequest& request) {
  using namespace std::chrono;
  const year_month first = year{request.year} / month{static_cast<unsigned>(request.month)};
  const page::PageModel model = page::PageModelOf(request);
  std::size_t lines = 0;
  for (int index = 0; index < request.choices.monthCount; ++index) {
    const year_month shown = first + months{index};
    bool marked = false;
    for (day d{1}; (shown / d).ok() && !marked; ++d) {
      marked =
          koyomi::StatusOf(request.choices.businessRules, shown / d).kind != koyomi::DayKind::kOpen;
    }
    lines += marked ? 1 : 0;
    // The notes' line, when the month has days with words of their own.
    lines += model.months.at(static_cast<std::size_t>(index)).notes.empty() ? 0 : 1;
  }
  return lines;
}

// A page read back is refused with its message, or read into a request that
// makes it again byte for byte. The marks of a page with a rules comment follow
// from the comment only where the program wrote both (`made`): a comment may
// have been edited by hand.
void CheckReadBack(std::string_view bytes, const page::PageRequest& request, bool made) {
  try {
    const page::PageRequest read =
        page::ReadPage(bytes, "fuzz.htm", request.dayNames, request.fullDayNames);
    if (made || !read.choices.businessDays) {
      Check(page::MakePage(read) == bytes, "a page read back makes the same page");
    }
  } catch (const page::PageReadError&) {
    // not a page the window could have written as it stands
  }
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
  choices.businessDays = provider.ConsumeBool();
  if (choices.businessDays) choices.businessRules = FuzzedRules(provider, RulesText);
  choices.layout =
      provider.ConsumeBool() ? page::MonthLayout::kHorizontal : page::MonthLayout::kVertical;

  std::string made;
  try {
    made = page::MakePage(request);
  } catch (const page::BoxEncodingError& error) {
    // No page holds a control character, a noncharacter or a lone surrogate
    // (one sequence each).
    const std::string& c = error.Character();
    const auto lead = c.empty() ? 0u : static_cast<unsigned char>(c[0]);
    const bool noPageHoldsIt =
        lead < 0x20 || lead == 0x7F ||
        (lead == 0xC2 && c.size() == 2 && static_cast<unsigned char>(c[1]) <= 0x9F) ||
        c.ends_with("\xBF\xBE") || c.ends_with("\xBF\xBF") ||
        (c.size() == 3 && c.compare(0, 2, "\xEF\xB7") == 0) ||
        (c.size() == 3 && lead == 0xED && static_cast<unsigned char>(c[1]) >= 0xA0);
    Check(choices.encoding == page::PageEncoding::kShiftJis || c == "\uFFFD" || noPageHoldsIt,
          "UTF-8 refuses only what is no UTF-8, a control character or a noncharacter");
    return;
  } catch (const std::out_of_range&) {
    Check(request.year + (request.month - 1 + choices.monthCount - 1) / 12 > 9999,
          "only months past the year 9999 are refused");
    return;
  } catch (const page::RulesTextEncodingError&) {
    Check(
        choices.encoding == page::PageEncoding::kShiftJis || HoldsUnwritable(choices.businessRules),
        "UTF-8 holds every name and note that a page may hold");
    return;
  } catch (const koyomi::BusinessDaysError&) {
    // Rules the comment cannot hold, or fills the page's rule refuses.
    bool refused = !page::FillsFault(page::FillsOfChoice(choices.businessRules.colours)).empty();
    try {
      static_cast<void>(page::WriteRulesComment(choices.businessRules, choices.form));
    } catch (const koyomi::BusinessDaysError&) {
      refused = true;
    }
    Check(refused, "only rules that cannot be written are refused");
    return;
  }
  CheckReadBack(made, request, true);
  const std::size_t linesPerMonth = choices.form == page::PageForm::kHtml5 ? 70 : 68;
  // Side by side: the HTML5 row's block, each month's block and the clearing
  // element, or the classic outer table, its row and the alignment's lines.
  const std::size_t count = static_cast<std::size_t>(choices.monthCount);
  std::size_t extraLines = choices.layout == page::MonthLayout::kVertical ? 0
                           : choices.form == page::PageForm::kHtml5       ? 3 + 2 * count
                                                                          : 6;
  if (choices.businessDays) {
    extraLines += CheckedComment(made, request);
    extraLines += LegendLines(request);
  }
  Check(CheckedLines(made) == linesPerMonth * count + extraLines, "each month has its lines");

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
             !choices.businessDays && choices.monthCount == 1 &&
             choices.layout == page::MonthLayout::kVertical &&
             choices.encoding == page::PageEncoding::kShiftJis) {
    Check(made == sample::FormatPageOf(request), "every choice off gives the page of old");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Any bytes as a page file: refused or read, never a crash.
  CheckReadBack(std::string_view(reinterpret_cast<const char*>(data), size), sample::May2024(),
                false);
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
