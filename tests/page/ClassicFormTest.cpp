/*
 * Holds MakePage, given the sample request with plain settings, to the page that FormatPageOf
 * builds from the same request. One test compares the Shift_JIS bytes, the other the UTF-8 page
 * with those bytes decoded. Both run over the same cases, so a new case is checked in both
 * encodings.
 */
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "MakePageCases.h"
#include "SampleRequest.h"
#include "page/MakePage.h"
#include "page/encoding/ShiftJis.h"

namespace {

using page::MakePage;
using page::PageRequest;

using page_cases::InUtf8;
using sample::FormatPageOf;
using sample::May2024;

// ---- every choice off: the page of old ----

struct DefaultCase : NamedCase {
  std::string yearText, monthText, borderText, fillText;
  int alignIndex;
  bool fullWidth;
  // These choose the cells, while yearText and monthText only feed the heading, so the two may
  // differ: one case shows year 0 above December 2100.
  int year, month;
};

class DefaultPageTest : public testing::TestWithParam<DefaultCase> {
 protected:
  PageRequest Request() const {
    const DefaultCase& c = GetParam();
    PageRequest request = May2024();
    request.yearText = c.yearText;
    request.monthText = c.monthText;
    request.borderText = c.borderText;
    request.fillText = c.fillText;
    request.alignIndex = c.alignIndex;
    request.fullWidth = c.fullWidth;
    request.year = c.year;
    request.month = c.month;
    return request;
  }
};

TEST_P(DefaultPageTest, ShiftJisIsFormatPageByteForByte) {
  EXPECT_EQ(MakePage(Request()), FormatPageOf(Request(), 0));
}

TEST_P(DefaultPageTest, Utf8IsTheShiftJisPageDecoded) {
  // The expected page has passed through Shift_JIS, so a typed character must appear as it comes
  // back from there, even if its code point changed on the way.
  EXPECT_EQ(MakePage(InUtf8(Request())), page::PageInUtf8(FormatPageOf(Request(), 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DefaultPageTest,
    testing::Values(
        DefaultCase{{"May2024Left"}, "2024", "5", "1", "*", 0, false, 2024, 5},
        DefaultCase{{"CentreFullWidth"}, "2024", "5", "1", "*", 1, true, 2024, 5},
        DefaultCase{{"RightNoBorderFebruary2015"}, "2015", "2", "0", "/", 2, false, 2015, 2},
        DefaultCase{{"NoAlignmentEmptyBoxes"}, "", "", "", "", 5, true, 2020, 8},
        DefaultCase{{"YearZeroKeepsTheBoxText"}, "0", "12", "3", "-", 0, false, 2100, 12},
        DefaultCase{{"JisFormsAsShiftJisHasThem"},
                    "2024",
                    "5",
                    "1",
                    "\u301C\u00A5\u2212",
                    0,
                    false,
                    2024,
                    5},
        DefaultCase{{"FullWidthKanaAndMarkup"}, "2024", "5", "1", "ｶﾞ<b>&", 1, true, 2024, 5},
        DefaultCase{{"MarkupUnescaped"}, "<i>", "&", "\"", "<b>&", 0, false, 1900, 1}),
    CaseName());

}  // namespace
