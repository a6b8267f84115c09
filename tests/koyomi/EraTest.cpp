/*
 * Holds koyomi::EraYearText to fixed pairs of date and text, chosen at the first and last days of
 * the eras, and checks that a text it gives can also be written in Shift_JIS.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "CaseName.h"
#include "koyomi/Era.h"
#include "page/encoding/ShiftJis.h"

namespace {

using namespace std::chrono;

struct EraCase : NamedCase {
  year_month_day date;
  std::optional<std::string> text;  // nothing: no era year
};

class EraYearTest : public testing::TestWithParam<EraCase> {};

TEST_P(EraYearTest, GivesTheEraYearInShiftJisCharacters) {
  const std::optional<std::string> text = koyomi::EraYearText(GetParam().date);
  EXPECT_EQ(text, GetParam().text);
  if (text) {
    // EncodeShiftJis throws on a character it cannot write. The cast drops the result, as only the
    // absence of an exception counts.
    EXPECT_NO_THROW(static_cast<void>(page::EncodeShiftJis(*text)));
  }
}

// An era's first year is written 元年, not 1年, and the next counts from 2. The far end shows the
// arithmetic: 9999 - 2018 = 7981. 29 February 2019 does not exist and gives nothing, like the
// dates before 1873.
INSTANTIATE_TEST_SUITE_P(
    Changes, EraYearTest,
    testing::Values(EraCase{{"BeforeTheGregorianCalendar"}, 1872y / December / 31, std::nullopt},
                    EraCase{{"GregorianCalendarAdopted"}, 1873y / January / 1, "明治6年"},
                    EraCase{{"LastDayOfMeiji"}, 1912y / July / 29, "明治45年"},
                    EraCase{{"FirstDayOfTaisho"}, 1912y / July / 30, "大正元年"},
                    EraCase{{"LastDayOfTaisho"}, 1926y / December / 24, "大正15年"},
                    EraCase{{"FirstDayOfShowa"}, 1926y / December / 25, "昭和元年"},
                    EraCase{{"ShowaSecondYear"}, 1927y / January / 1, "昭和2年"},
                    EraCase{{"LastDayOfShowa"}, 1989y / January / 7, "昭和64年"},
                    EraCase{{"FirstDayOfHeisei"}, 1989y / January / 8, "平成元年"},
                    EraCase{{"LastDayOfHeisei"}, 2019y / April / 30, "平成31年"},
                    EraCase{{"FirstDayOfReiwa"}, 2019y / May / 1, "令和元年"},
                    EraCase{{"ReiwaSixthYear"}, 2024y / May / 1, "令和6年"},
                    EraCase{{"FarFuture"}, 9999y / December / 31, "令和7981年"},
                    EraCase{{"YearOne"}, 1y / January / 1, std::nullopt},
                    EraCase{{"NotADate"}, 2019y / February / 29, std::nullopt}),
    CaseName{});

}  // namespace
