// The one judgement of a page's encoding, which the page reader and the save
// dialog share: UTF-8 only for valid UTF-8 with a non-ASCII byte.
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "page/encoding/PageEncoding.h"

namespace {

using page::PageEncoding;

struct EncodingCase : NamedCase {
  std::string bytes;
  bool cut;
  PageEncoding expected;
};

class PageEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(PageEncodingTest, Utf8OnlyForValidUtf8WithNonAsciiBytes) {
  EXPECT_EQ(page::EncodingOfPage(GetParam().bytes, GetParam().cut), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageEncodingTest,
    testing::Values(
        EncodingCase{{"Utf8Heading"},
                     "<P align=\"left\">2024\xE5\xB9\xB4 5\xE6\x9C\x88</P>\r\n",
                     false,
                     PageEncoding::kUtf8},
        EncodingCase{{"ShiftJisHeading"},
                     "<P align=\"left\">2024\x94\x4E 5\x8C\x8E</P>\r\n",
                     false,
                     PageEncoding::kShiftJis},
        // ｱｲ in Shift_JIS happens to be two UTF-8 continuation bytes: still no UTF-8.
        EncodingCase{{"ShiftJisHalfWidthKana"}, "\xB1\xB2", false, PageEncoding::kShiftJis},
        EncodingCase{{"AsciiOnly"}, "<TABLE border=\"1\">\r\n", false, PageEncoding::kShiftJis},
        EncodingCase{{"CutAtTheEnd"}, "\xE5\xB9\xB4\xE5\xB9", false, PageEncoding::kShiftJis},
        EncodingCase{
            {"CutWhereTheJudgedStartEnds"}, "\xE5\xB9\xB4\xE5\xB9", true, PageEncoding::kUtf8}),
    CaseName());

}  // namespace
