/*
 * Checks the HTML5 form of the page: its structure, its inline CSS and the escaping of typed
 * texts. Most tests take the May 2024 sample, change a setting or two, and look for exact lines in
 * what MakePage returns. Checks by line number rely on the fixed layout of 70 lines that the first
 * test establishes. StylePropertiesOf serves the test that holds the page's CSS to the list of
 * properties that filters keep.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "CaseName.h"
#include "CrLfLines.h"
#include "MakePageCases.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "page/MakePage.h"
#include "page/encoding/ShiftJis.h"

namespace {

using page::MakePage;
using page::PageBox;
using page::PageRequest;

using page_cases::BoxLineCase;
using page_cases::Count;
using page_cases::HasLine;
using page_cases::InHtml5;
using page_cases::InUtf8;
using page_cases::SetBox;
using sample::May2024;

// ---- the HTML5 form ----

TEST(Html5FormTest, IsOneTableWithCaptionHeaderCellsAndDates) {
  const std::string page = MakePage(InUtf8(InHtml5(May2024())));
  const std::vector<std::string> lines = CrLfLines(page);
  ASSERT_EQ(lines.size(), 70u);  // 49 cells, 7 rows of two tags, 7 lines around them
  EXPECT_EQ(lines[0],
            "<table lang=\"ja\" class=\"sorvane-calendar\" style=\"border-collapse: collapse; "
            "border: 1px solid #808080; text-align: center\">");
  EXPECT_EQ(lines[1], "  <caption>2024年 5月</caption>");
  EXPECT_EQ(lines[2], "  <thead>");
  EXPECT_EQ(lines[4],
            "      <th scope=\"col\" abbr=\"日曜日\" style=\"border: 1px solid #808080\">日</th>");
  EXPECT_EQ(lines[10],
            "      <th scope=\"col\" abbr=\"土曜日\" style=\"border: 1px solid #808080\">土</th>");
  EXPECT_EQ(lines[12], "  </thead>");
  EXPECT_EQ(lines[13], "  <tbody>");
  EXPECT_EQ(
      lines[15],
      "      <td style=\"border: 1px solid #808080\"><span aria-hidden=\"true\">*</span></td>");
  EXPECT_EQ(
      lines[20],
      "      <td style=\"border: 1px solid #808080\"><time datetime=\"2024-05-03\">3</time></td>");
  EXPECT_EQ(lines[68], "  </tbody>");
  EXPECT_EQ(lines[69], "</table>");
  EXPECT_EQ(Count(page, "<th "), 7u);
  EXPECT_EQ(Count(page, "<td"), 42u);
  EXPECT_EQ(Count(page, "<time "), 31u);
  // 42 day cells less 31 dates leave 11 fills, which are hidden from screen readers because they
  // carry no information.
  EXPECT_EQ(Count(page, "<span aria-hidden=\"true\">*</span></td>"), 11u);
  EXPECT_EQ(Count(page, "datetime=\"2024-05-31\""), 1u);
}

TEST(Html5FormTest, UsesNoObsoleteMarkup) {
  for (const int align : {0, 1, 2}) {
    PageRequest request = InHtml5(May2024());
    request.alignIndex = align;
    const std::string page = MakePage(request);
    // The search is case-sensitive, so the page's own lower-case tags do not match, and the equals
    // sign in the last entry keeps the CSS property border from matching.
    for (const char* obsolete : {"<CENTER", "<TD", "<P", "<DIV", " align=", " border="}) {
      EXPECT_EQ(page.find(obsolete), std::string::npos) << obsolete << " align " << align;
    }
  }
}

TEST(Html5FormTest, EmptyFillLeavesTheCellEmpty) {
  PageRequest request = InHtml5(May2024());
  request.fillText = "";
  const std::string page = MakePage(request);
  // With nothing to show, the span is left out as well, not written empty.
  EXPECT_TRUE(HasLine(page, "      <td style=\"border: 1px solid #808080\"></td>"));
  EXPECT_EQ(page.find("aria-hidden"), std::string::npos);
}

TEST(Html5FormTest, FullWidthConvertsTheCellTextsNotTheDates) {
  PageRequest request = InUtf8(InHtml5(May2024()));
  request.fullWidth = true;
  // Without a border the cells lose their style attribute, which keeps the expected lines short.
  request.borderText = "0";
  const std::string page = MakePage(request);
  // The datetime value is read by machines and has to stay in ASCII digits, while the visible text
  // is converted.
  EXPECT_TRUE(HasLine(page, "      <td><time datetime=\"2024-05-12\">１２</time></td>"));
  EXPECT_TRUE(HasLine(page, "      <td><span aria-hidden=\"true\">＊</span></td>"));
  EXPECT_TRUE(HasLine(page, "  <caption>2024年 5月</caption>"));
}

TEST(Html5FormTest, ShiftJisIsTheSamePageEncoded) {
  PageRequest request = InHtml5(May2024());
  request.fullWidth = true;
  request.alignIndex = 1;
  request.choices.mondayFirst = true;
  request.choices.monthCount = 2;
  // InUtf8 changes only the encoding of the same request, so the two pages may differ in nothing
  // else. Several settings are switched on together to carry more of the page through the
  // comparison.
  EXPECT_EQ(MakePage(request), page::EncodeShiftJis(MakePage(InUtf8(request))));
}

// What WordPress's post filter keeps in a style attribute (safecss_filter_attr
// of WordPress 6.1, Debian 12's) that the page may use: anything else would be
// dropped where most pasted calendars go. The web checks prove the page draws
// the same after the filter itself.
constexpr std::array<std::string_view, 15> kPropertiesFiltersKeep{"background-color",
                                                                  "border",
                                                                  "border-collapse",
                                                                  "clear",
                                                                  "color",
                                                                  "float",
                                                                  "height",
                                                                  "margin",
                                                                  "margin-bottom",
                                                                  "margin-left",
                                                                  "margin-right",
                                                                  "overflow",
                                                                  "padding",
                                                                  "text-align",
                                                                  "width"};

// Returns the property names of the style attributes in page order, repeats included. A style of
// "border-collapse: collapse; border: 1px solid #808080" gives border-collapse and border.
std::vector<std::string> StylePropertiesOf(const std::string& page) {
  std::vector<std::string> properties;
  const std::string open = " style=\"";
  for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
    const std::size_t end = page.find('"', at + open.size());
    // A view into page, without a copy. The names are copied into strings further down, so the
    // result does not depend on page staying alive.
    std::string_view style(page.data() + at + open.size(), end - at - open.size());
    while (!style.empty()) {
      // The last declaration has no semicolon; find then returns npos, and min turns that into the
      // end of the style.
      const std::size_t stop = std::min(style.find(';'), style.size());
      std::string_view declaration = style.substr(0, stop);
      while (declaration.starts_with(' ')) declaration.remove_prefix(1);
      properties.emplace_back(declaration.substr(0, declaration.find(':')));
      // Steps over the semicolon too. The limit matters after the last declaration, where stop + 1
      // would lie past the end and remove_prefix would be undefined.
      style.remove_prefix(std::min(stop + 1, style.size()));
    }
  }
  return properties;
}

TEST(Html5FormTest, StylesUseOnlyPropertiesThatWebEditorsKeep) {
  // Counts the properties examined, because the loops would also pass on a page in which no style
  // was found.
  std::size_t seen = 0;
  for (const int align : {0, 1, 2, 3}) {
    for (const auto layout : {page::MonthLayout::kVertical, page::MonthLayout::kHorizontal}) {
      PageRequest request = InUtf8(InHtml5(May2024()));
      request.alignIndex = align;
      request.choices.layout = layout;
      request.choices.markDays = true;
      // Two months are needed for the layout choice to have something to arrange.
      request.choices.monthCount = 2;
      request.choices.businessDays = true;  // its cells' fills and its legend
      request.choices.businessRules = sample::ShopRules();
      for (const std::string& property : StylePropertiesOf(MakePage(request))) {
        ++seen;
        EXPECT_NE(std::find(kPropertiesFiltersKeep.begin(), kPropertiesFiltersKeep.end(), property),
                  kPropertiesFiltersKeep.end())
            << property << ", align " << align;
      }
    }
  }
  EXPECT_GT(seen, 0u);
}

struct PlacementCase : NamedCase {
  int alignIndex;
  std::string borderText;
  std::string tableStyle, cellTag;  // the table's style, the tag of a day cell
};

class Html5PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(Html5PlacementTest, SetsAlignmentAndBorderAsCss) {
  const PlacementCase& c = GetParam();
  PageRequest request = InHtml5(May2024());
  request.alignIndex = c.alignIndex;
  request.borderText = c.borderText;
  const std::vector<std::string> lines = CrLfLines(MakePage(request));
  EXPECT_EQ(lines[0],
            "<table lang=\"ja\" class=\"sorvane-calendar\" style=\"" + c.tableStyle + "\">");
  EXPECT_EQ(lines[18], "      " + c.cellTag + "<time datetime=\"2024-05-01\">1</time></td>");
}

// Stays at 1px whatever the table's own width is, as the cases with 3 and 7 show.
const char* const kCellBorder = "<td style=\"border: 1px solid #808080\">";

// A border is drawn only for a text of ASCII digits whose value is above zero and not too large:
// 007 gives 7px, while a sign, a word or a full-width digit gives none, and border-collapse then
// goes too. Centring sets both side margins to auto, right alignment only the left one, and an
// unknown index sets neither.
INSTANTIATE_TEST_SUITE_P(
    Settings, Html5PlacementTest,
    testing::Values(
        PlacementCase{{"LeftBorder1"},
                      0,
                      "1",
                      "border-collapse: collapse; border: 1px solid #808080; text-align: center",
                      kCellBorder},
        PlacementCase{{"CentreBorder3"},
                      1,
                      "3",
                      "border-collapse: collapse; border: 3px solid #808080; margin-left: auto; "
                      "margin-right: auto; text-align: center",
                      kCellBorder},
        PlacementCase{{"RightLeadingZeros"},
                      2,
                      "007",
                      "border-collapse: collapse; border: 7px solid #808080; margin-left: auto; "
                      "text-align: center",
                      kCellBorder},
        PlacementCase{{"NoAlignmentBorderZero"}, 9, "0", "text-align: center", "<td>"},
        PlacementCase{{"EmptyBorder"}, 0, "", "text-align: center", "<td>"},
        PlacementCase{{"WordIsNoBorder"}, 0, "thin", "text-align: center", "<td>"},
        PlacementCase{{"NegativeIsNoBorder"}, 0, "-1", "text-align: center", "<td>"},
        PlacementCase{{"SignIsNoBorder"}, 0, "+2", "text-align: center", "<td>"},
        PlacementCase{{"FullWidthDigitIsNoBorder"}, 0, "２", "text-align: center", "<td>"},
        PlacementCase{{"TooLargeIsNoBorder"}, 0, "99999999999", "text-align: center", "<td>"}),
    CaseName());

class Html5EscapeTest : public testing::TestWithParam<BoxLineCase> {};

TEST_P(Html5EscapeTest, EscapesTheBoxesTexts) {
  const BoxLineCase& c = GetParam();
  PageRequest request = InUtf8(InHtml5(May2024()));
  request.fullWidth = c.fullWidth;
  // Takes the style off the cells, so that the expected lines show little besides the escaped
  // text.
  request.borderText = "0";
  SetBox(request, c.box, c.text);
  EXPECT_TRUE(HasLine(MakePage(request), c.line));
}

// Conversion to full width comes before escaping: < and & turn into ＜ and ＆, which need no escape.
// In the opposite order the letters of &lt; would be widened as well. A typed &amp; is escaped
// again, so the reader sees exactly what was typed.
INSTANTIATE_TEST_SUITE_P(
    Texts, Html5EscapeTest,
    testing::Values(
        BoxLineCase{{"FillMarkup"},
                    PageBox::kFill,
                    "<b>&\"",
                    false,
                    "      <td><span aria-hidden=\"true\">&lt;b&gt;&amp;&quot;</span></td>"},
        BoxLineCase{{"FullWidthNeedsNoEscape"},
                    PageBox::kFill,
                    "<&",
                    true,
                    "      <td><span aria-hidden=\"true\">＜＆</span></td>"},
        BoxLineCase{{"ReferenceIsEscapedToo"},
                    PageBox::kFill,
                    "&amp;",
                    false,
                    "      <td><span aria-hidden=\"true\">&amp;amp;</span></td>"},
        BoxLineCase{{"Year"},
                    PageBox::kYear,
                    "\"<2024>\"",
                    false,
                    "  <caption>&quot;&lt;2024&gt;&quot;年 5月</caption>"},
        BoxLineCase{
            {"Month"}, PageBox::kMonth, "5&6", false, "  <caption>2024年 5&amp;6月</caption>"}),
    CaseName());

TEST(Html5EscapeNamesTest, EscapesTheDayNames) {
  PageRequest request = InUtf8(InHtml5(May2024()));
  request.borderText = "";
  // Index 0 is Sunday in both arrays. The short name becomes the cell's text and the full one its
  // abbr attribute, where an unescaped quote would end the value early.
  request.dayNames[0] = "S<";
  request.fullDayNames[0] = "\"Sun\"&";
  EXPECT_TRUE(HasLine(MakePage(request),
                      "      <th scope=\"col\" abbr=\"&quot;Sun&quot;&amp;\">S&lt;</th>"));
}

}  // namespace
