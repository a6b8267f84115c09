/*
 * Checks what markDays adds to Sundays, Saturdays and Japanese holidays, in the classic table and
 * in the HTML5 one. The parameterised tests look up the line of a single day in three variants:
 * half width, full width and Shift_JIS. The other tests take the whole of May 2024, count the
 * marks so that stray ones are caught as well, and check that marks follow the weekday when the
 * columns shift. Holiday, kSunday and kSaturday hold the expected classic attributes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CaseName.h"
#include "CrLfLines.h"
#include "MakePageCases.h"
#include "SampleRequest.h"
#include "henkan/HenkanJ.h"
#include "page/MakePage.h"
#include "page/encoding/ShiftJis.h"

namespace {

using page::MakePage;
using page::PageEncoding;
using page::PageRequest;

using page_cases::Count;
using page_cases::HasLine;
using page_cases::InHtml5;
using page_cases::InUtf8;
using sample::May2024;

// ---- Sundays, Saturdays and holidays marked ----

constexpr const char* kHolidayColour = " style=\"color:#C00000\"";

struct MarkCase : NamedCase {
  int year, month, day;
  // Empty for an ordinary day, whose cell must then carry nothing but align.
  std::string attributes;  // after align="center"
};

class DayMarkTest : public testing::TestWithParam<MarkCase> {
 protected:
  PageRequest Request(bool fullWidth) const {
    // Only the year and month that lay out the cells are replaced below. The heading keeps the
    // sample's texts, which does not matter here because the tests look for a day's cell.
    PageRequest request = InUtf8(May2024());
    request.year = GetParam().year;
    request.month = GetParam().month;
    request.fullWidth = fullWidth;
    request.choices.markDays = true;
    return request;
  }
};

TEST_P(DayMarkTest, ClassicCellGetsTheMarksAttributes) {
  const MarkCase& c = GetParam();
  // The expected text runs from the indent to the closing tag, so a missing mark, an extra one or
  // a different attribute order fails.
  EXPECT_TRUE(HasLine(MakePage(Request(false)), "    <TD align=\"center\"" + c.attributes + ">" +
                                                    std::to_string(c.day) + "</TD>"));
}

TEST_P(DayMarkTest, FullWidthConvertsTheTextNotTheAttributes) {
  const MarkCase& c = GetParam();
  // HanToZen yields Shift_JIS, so its result is decoded before it is compared with a UTF-8 page.
  const std::string zen = page::PageInUtf8(HenkanJ::HanToZen(std::to_string(c.day)));
  EXPECT_TRUE(HasLine(MakePage(Request(true)),
                      "    <TD align=\"center\"" + c.attributes + ">" + zen + "</TD>"));
}

TEST_P(DayMarkTest, ShiftJisPageHoldsTheNameInShiftJis) {
  const MarkCase& c = GetParam();
  PageRequest request = Request(false);
  request.choices.encoding = PageEncoding::kShiftJis;
  // The whole expected line is encoded, which covers the holiday name inside the title attribute.
  EXPECT_TRUE(
      HasLine(MakePage(request), page::EncodeShiftJis("    <TD align=\"center\"" + c.attributes +
                                                      ">" + std::to_string(c.day) + "</TD>")));
}

std::string Holiday(const std::string& name) {
  // The first piece is made a std::string because + cannot join two C strings. Holidays share
  // their colour with Sundays and differ by class and title.
  return std::string(" class=\"holiday\"") + kHolidayColour + " title=\"" + name + "\"";
}

const std::string kSunday = std::string(" class=\"sun\"") + kHolidayColour;
const std::string kSaturday = " class=\"sat\" style=\"color:#0033CC\"";

// A holiday outranks the weekend: 4 May 2024 is a Saturday and 5 May a Sunday, yet both get the
// holiday mark alone. As the 5th falls on a Sunday, Monday the 6th becomes the substitute holiday.
// In September 2026 the 22nd is a holiday only because it lies between two others, the 21st and
// the 23rd.
INSTANTIATE_TEST_SUITE_P(
    Days, DayMarkTest,
    testing::Values(MarkCase{{"May2024ConstitutionDay"}, 2024, 5, 3, Holiday("憲法記念日")},
                    MarkCase{{"May2024GreeneryDayOnSaturday"}, 2024, 5, 4, Holiday("みどりの日")},
                    MarkCase{{"May2024ChildrensDayOnSunday"}, 2024, 5, 5, Holiday("こどもの日")},
                    MarkCase{{"May2024SubstituteHoliday"}, 2024, 5, 6, Holiday("振替休日")},
                    MarkCase{{"May2024Sunday12"}, 2024, 5, 12, kSunday},
                    MarkCase{{"May2024Sunday19"}, 2024, 5, 19, kSunday},
                    MarkCase{{"May2024Sunday26"}, 2024, 5, 26, kSunday},
                    MarkCase{{"May2024Saturday11"}, 2024, 5, 11, kSaturday},
                    MarkCase{{"May2024Saturday18"}, 2024, 5, 18, kSaturday},
                    MarkCase{{"May2024Saturday25"}, 2024, 5, 25, kSaturday},
                    MarkCase{{"May2024OrdinaryFriday"}, 2024, 5, 10, ""},
                    MarkCase{{"September2026RespectForTheAged"}, 2026, 9, 21, Holiday("敬老の日")},
                    MarkCase{{"September2026CitizensHoliday"}, 2026, 9, 22, Holiday("国民の休日")},
                    MarkCase{{"September2026AutumnEquinox"}, 2026, 9, 23, Holiday("秋分の日")},
                    MarkCase{{"September2026OrdinaryThursday"}, 2026, 9, 24, ""}),
    CaseName());

TEST(DayMarksTest, MarksOnlyTheseCellsAndTheWeekendHeaders) {
  PageRequest request = InUtf8(May2024());
  request.choices.markDays = true;
  const std::string page = MakePage(request);
  // These are the 3rd to the 6th. They include one Saturday and one Sunday, which leaves three of
  // each for the weekend classes, plus one header cell.
  EXPECT_EQ(Count(page, " class=\"holiday\""), 4u);
  EXPECT_EQ(Count(page, " class=\"sun\""), 4u) << "3 Sundays and 日";
  EXPECT_EQ(Count(page, " class=\"sat\""), 4u) << "3 Saturdays and 土";
  EXPECT_TRUE(HasLine(page, "    <TD align=\"center\"" + kSunday + ">日</TD>"));
  EXPECT_TRUE(HasLine(page, "    <TD align=\"center\"" + kSaturday + ">土</TD>"));
  // 42 cells less 31 days leave 11, and those in the Sunday and Saturday columns get no mark
  // either.
  EXPECT_EQ(Count(page, "    <TD align=\"center\">*</TD>"), 11u) << "fill cells stay plain";
}

TEST(DayMarksTest, FollowTheWeekdayWhenWeeksStartOnMonday) {
  PageRequest request = InUtf8(May2024());
  request.choices.markDays = true;
  request.choices.mondayFirst = true;
  const std::vector<std::string> lines = CrLfLines(MakePage(request));
  EXPECT_EQ(lines[9], "    <TD align=\"center\"" + kSaturday + ">土</TD>");
  EXPECT_EQ(lines[10], "    <TD align=\"center\"" + kSunday + ">日</TD>");
  EXPECT_EQ(lines[19], "    <TD align=\"center\"" + Holiday("こどもの日") + ">5</TD>");
}

TEST(Html5MarksTest, CellsGetClassesColoursAndTheNameToRead) {
  PageRequest request = InUtf8(InHtml5(May2024()));
  request.choices.markDays = true;
  const std::string page = MakePage(request);
  EXPECT_TRUE(HasLine(
      page,
      "      <th scope=\"col\" abbr=\"日曜日\" class=\"sun\" style=\"border: 1px solid #808080;"
      " color: #C00000\">日</th>"));
  EXPECT_TRUE(HasLine(
      page,
      "      <th scope=\"col\" abbr=\"土曜日\" class=\"sat\" style=\"border: 1px solid #808080;"
      " color: #0033CC\">土</th>"));
  EXPECT_TRUE(
      HasLine(page,
              "      <td class=\"sun\" style=\"border: 1px solid #808080; color: #C00000\"><time "
              "datetime=\"2024-05-12\">12</time></td>"));
  EXPECT_TRUE(
      HasLine(page,
              "      <td class=\"sat\" style=\"border: 1px solid #808080; color: #0033CC\"><time "
              "datetime=\"2024-05-11\">11</time></td>"));
  // Stops where the hidden span's style value begins, so that the style can be checked apart from
  // the cell's start and end.
  const std::string holiday =
      "      <td class=\"holiday\" style=\"border: 1px solid #808080; color: #C00000\" "
      "title=\"振替休日\"><time datetime=\"2024-05-06\">6</time><span class=\"sorvane-hidden\" "
      "style=\"";
  const std::vector<std::string> lines = CrLfLines(page);
  const auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.starts_with(holiday); });
  // Has to be fatal, since the checks below dereference the iterator.
  ASSERT_NE(line, lines.end());
  // The space before the name keeps it apart from the 6 when the cell is read as one run of text.
  EXPECT_TRUE(line->ends_with("\"> 振替休日</span></td>")) << *line;
  EXPECT_NE(line->find("style=\"float: left; width: 1px; height: 1px; margin: -1px; padding: 0; "
                       "border: 0; overflow: hidden\""),
            std::string::npos)
      << "read, not seen";
  EXPECT_EQ(Count(page, "class=\"holiday\""), 4u);
  EXPECT_EQ(
      Count(page,
            "<td style=\"border: 1px solid #808080\"><span aria-hidden=\"true\">*</span></td>"),
      11u);
}

}  // namespace
