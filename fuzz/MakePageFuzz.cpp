// Fuzzes MakePage with every choice (営業日 among them, with names and notes of
// any bytes), any year and month, and long boxes of any bytes, and checks what every page must be:
// valid UTF-8 where UTF-8 is chosen, no control character but the line ends, every '&' of the HTML5
// form starting a character reference, and every datetime one that HTML accepts. The ctest run
// gives each input a time limit, so a conversion that grows faster than the
// text (long pastes of characters Shift_JIS lacks) fails on its seeds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzProperty.h"
#include "FuzzedRules.h"
#include "SampleRequest.h"
#include "koyomi/BusinessDays.h"
#include "page/MakePage.h"

namespace {

// Longer than any box holds, as a paste into the border box can be.
constexpr std::size_t kMaxBox = 65536;

// Length of the UTF-8 sequence at `at`, 0 where it is none (as the page library's
// own rule: no overlong forms, surrogates or values past U+10FFFF).
std::size_t SequenceAt(std::string_view text, std::size_t at) {
  const auto b = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const unsigned lead = b(0);
  const auto trail = [&](std::size_t i, unsigned low, unsigned high) {
    return b(i) >= low && b(i) <= high;
  };
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return trail(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    return trail(1, low, high) && trail(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    return trail(1, low, high) && trail(2, 0x80, 0xBF) && trail(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t length) {
  const auto b = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[at + i]));
  };
  switch (length) {
    case 1:
      return b(0);
    case 2:
      return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
      return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    default:
      return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
  }
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The UTF-8 page: valid, and no control character (C0 but CR LF, DEL, C1) nor
// noncharacter.
void CheckUtf8Page(std::string_view page) {
  for (std::size_t at = 0; at < page.size();) {
    const std::size_t length = SequenceAt(page, at);
    Check(length != 0, "a UTF-8 page is valid UTF-8");
    const char32_t c = CodePointAt(page, at, length);
    Check(c == '\r' || c == '\n' || (c >= 0x20 && c != 0x7F && (c < 0x80 || c > 0x9F)),
          "no control character in the page");
    Check(!((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE), "no noncharacter in the page");
    at += length;
  }
}

// The Shift_JIS page: no byte below 0x20 but CR LF, and no DEL; neither is ever
// the second byte of a character.
void CheckShiftJisPage(std::string_view page) {
  for (const char c : page) {
    const auto b = static_cast<unsigned char>(c);
    Check(b == '\r' || b == '\n' || (b >= 0x20 && b != 0x7F), "no control character in the page");
  }
}

// Every '&' starts a named, decimal or hexadecimal character reference.
void CheckReferences(std::string_view page) {
  for (std::size_t at = page.find('&'); at != std::string_view::npos; at = page.find('&', at + 1)) {
    std::size_t end = at + 1;
    if (end < page.size() && page[end] == '#') {
      ++end;
      const bool hex = end < page.size() && (page[end] == 'x' || page[end] == 'X');
      if (hex) ++end;
      const std::size_t digits = end;
      while (end < page.size() &&
             (IsDigit(page[end]) || (hex && std::string_view("abcdefABCDEF").find(page[end]) !=
                                                std::string_view::npos))) {
        ++end;
      }
      Check(end > digits, "a numeric reference has digits");
    } else {
      const std::size_t name = end;
      while (end < page.size() && (IsAsciiLetter(page[end]) || IsDigit(page[end]))) ++end;
      Check(end > name && IsAsciiLetter(page[name]), "a named reference has a name");
    }
    Check(end < page.size() && page[end] == ';', "every '&' starts a character reference");
  }
}

// Every <time datetime=""> holds a valid date string: a year of four digits or
// more above 0, a month 01-12 and a day that month has. Found with its tag's
// start, which no attribute's text holds escaped: a title may say datetime=.
void CheckDatetimes(std::string_view page) {
  constexpr std::string_view kAttribute = "<time datetime=\"";
  for (std::size_t at = page.find(kAttribute); at != std::string_view::npos;
       at = page.find(kAttribute, at + 1)) {
    const std::size_t start = at + kAttribute.size();
    const std::size_t end = page.find('"', start);
    Check(end != std::string_view::npos, "a datetime ends");
    const std::string_view value = page.substr(start, end - start);
    const std::size_t dash = value.find('-');
    Check(dash != std::string_view::npos && dash >= 4, "a datetime's year has four digits");
    long year = 0;
    for (std::size_t i = 0; i < dash; ++i) {
      Check(IsDigit(value[i]), "a datetime's year is digits");
      year = year * 10 + (value[i] - '0');
      Check(year < 1000000, "a datetime's year is a year");
    }
    Check(year > 0, "a datetime's year is above 0");
    const std::string_view rest = value.substr(dash);
    Check(rest.size() == 6 && rest[0] == '-' && rest[3] == '-' && IsDigit(rest[1]) &&
              IsDigit(rest[2]) && IsDigit(rest[4]) && IsDigit(rest[5]),
          "a datetime is YYYY-MM-DD");
    const int month = (rest[1] - '0') * 10 + (rest[2] - '0');
    const int day = (rest[4] - '0') * 10 + (rest[5] - '0');
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    Check(month >= 1 && month <= 12, "a datetime's month is 01-12");
    Check(day >= 1 && day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0),
          "a datetime's day is one of its month");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  page::PageRequest request = sample::May2024();
  page::PageChoices& choices = request.choices;
  choices.encoding =
      provider.ConsumeBool() ? page::PageEncoding::kUtf8 : page::PageEncoding::kShiftJis;
  choices.form = provider.ConsumeBool() ? page::PageForm::kHtml5 : page::PageForm::kClassic;
  choices.markDays = provider.ConsumeBool();
  choices.mondayFirst = provider.ConsumeBool();
  choices.eraHeading = provider.ConsumeBool();
  choices.monthCount = provider.ConsumeIntegralInRange(1, 12);
  request.fullWidth = provider.ConsumeBool();
  request.alignIndex = provider.ConsumeIntegralInRange(-1, 3);
  request.year = provider.ConsumeIntegralInRange(-1, 10000);
  request.month = provider.ConsumeIntegralInRange(0, 13);
  request.fillText = provider.ConsumeRandomLengthString(kMaxBox);
  request.borderText = provider.ConsumeRandomLengthString(kMaxBox);
  request.yearText = provider.ConsumeRandomLengthString(kMaxBox);
  request.monthText = provider.ConsumeRandomLengthString(kMaxBox);
  choices.businessDays = provider.ConsumeBool();
  if (choices.businessDays)
    choices.businessRules = FuzzedRules(
        provider, [](FuzzedDataProvider& p) { return p.ConsumeRandomLengthString(64); });
  choices.layout =
      provider.ConsumeBool() ? page::MonthLayout::kHorizontal : page::MonthLayout::kVertical;

  const bool utf8 = choices.encoding == page::PageEncoding::kUtf8;
  const int lastYear = request.year + (request.month - 1 + choices.monthCount - 1) / 12;
  std::string made;
  try {
    made = page::MakePage(request);
  } catch (const page::BoxEncodingError&) {
    return 0;  // the boxes' own tests check which texts are refused and how
  } catch (const page::RulesTextEncodingError&) {
    return 0;  // as the page fuzzer checks: a name or note Shift_JIS lacks
  } catch (const koyomi::BusinessDaysError&) {
    return 0;  // rules that cannot be written: names, notes, dates
  } catch (const std::out_of_range&) {
    Check(request.month < 1 || request.month > 12 || request.year < 1 || lastYear > 9999,
          "only months and years a page cannot write are refused");
    return 0;
  }
  Check(request.year >= 1 && lastYear <= 9999, "every month of a page is in the years 1-9999");
  if (utf8) {
    CheckUtf8Page(made);
  } else {
    CheckShiftJisPage(made);
  }
  if (choices.form == page::PageForm::kHtml5) {
    // The markup, up to the 営業日 rules' comment, whose names and notes are as typed.
    const std::string_view markup = std::string_view(made).substr(0, made.find("<!--"));
    CheckReferences(markup);
    CheckDatetimes(markup);
  }
  return 0;
}
