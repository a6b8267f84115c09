/*
 * Builds whole pages with MakePage from a shop's business rules and checks the cells, legends,
 * notes and closing rules comment in both page forms. Most tests start from ShopPage, change a few
 * choices and take the result apart by lines with CrLfLines or by day with DayCellsByMonth. That
 * helper knows day cells by their exact indentation and tags, so a change of the markup's layout
 * has to be carried into it. Several tests then read the page back and expect the same rules, and
 * others expect MakePage to throw on rules it cannot write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "CaseName.h"
#include "CrLfLines.h"
#include "RulesOfComment.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "koyomi/BusinessDays.h"
#include "koyomi/BusinessDaysError.h"
#include "koyomi/BusinessWords.h"
#include "page/BusinessColours.h"
#include "page/MakePage.h"
#include "page/PageReader.h"
#include "page/PageRequest.h"
#include "page/encoding/ShiftJis.h"

namespace {

using namespace std::chrono;
using page::MakePage;
using page::PageEncoding;
using page::PageForm;
using page::PageRequest;

// May 2024 with the shop's rules, the starting point that the tests then alter. businessDays is
// the switch and businessRules the content: with the switch off the rules leave no trace in the
// page, so both are set here.
PageRequest ShopPage(const PageForm form, const PageEncoding encoding) {
  PageRequest request = sample::May2024();
  request.choices.form = form;
  request.choices.encoding = encoding;
  request.choices.businessDays = true;
  request.choices.businessRules = sample::ShopRules();
  return request;
}

// The page as UTF-8 text, whichever its encoding.
std::string PageText(const PageRequest& request) {
  // MakePage returns bytes in the page's encoding. Shift_JIS is decoded here so that the expected
  // UTF-8 texts can be searched for in either case; tests of the bytes themselves call MakePage
  // directly.
  const std::string page = MakePage(request);
  return request.choices.encoding == PageEncoding::kShiftJis ? page::DecodeShiftJis(page) : page;
}

// An attribute's value in a tag's line, or nothing.
std::string Attribute(const std::string& line, const std::string& name) {
  // The leading space keeps the name from matching the tail of a longer attribute name. For
  // title="定休日" the value starts after the opening quote and runs to the next one, giving 定休日. The
  // first match counts, which is the cell's own attribute when it has one, as the cell's tag opens
  // the line.
  const std::string opening = " " + name + "=\"";
  const std::size_t at = line.find(opening);
  if (at == std::string::npos) return {};
  const std::size_t from = at + opening.size();
  return line.substr(from, line.find('"', from) - from);
}

// Attribute values as the page writes them, still escaped, and empty where none is found. The
// whole line is kept for tests that compare the cell exactly.
struct DayCell {
  std::string classes, style, title, line;
};

// Each table's day cells by day of the month, in either form.
std::vector<std::map<unsigned, DayCell>> DayCellsByMonth(const std::string& page) {
  std::vector<std::map<unsigned, DayCell>> months;
  for (const std::string& line : CrLfLines(page)) {
    // A table's opening line starts a new month and must come before its cells, as months.back()
    // needs an element. Three months on a page give three maps in page order.
    if (line.starts_with("<TABLE") || line.starts_with("<table")) months.emplace_back();
    // A classic cell is one line with four spaces before an upper-case TD. An HTML5 one has six
    // spaces and a lower-case td, and is taken only if it holds a time element.
    const bool classic = line.starts_with("    <TD") && line.ends_with("</TD>");
    const bool html5 = line.starts_with("      <td") && line.find("<time") != std::string::npos;
    if (!classic && !html5) continue;
    std::string dayText;
    if (html5) {
      // From 2024-05-10 the part after eight characters is 10. A day such as 05 keeps its zero
      // here and becomes 5 in std::stoi below.
      dayText = Attribute(line, "datetime").substr(8);
    } else {
      const std::size_t end = line.size() - 5;
      // The number, before a marked day's word.
      const std::size_t text = line.find("\">") + 2;
      // On a day without a mark the search gives npos, and std::min falls back to the cell's end.
      // For 12 followed by a mark the text stops at the break and leaves 12; for a plain 16 it
      // stops at the closing tag.
      const std::size_t word = line.find("<BR><SPAN class=\"sorvane-mark\">");
      dayText = line.substr(text, std::min(word, end) - text);
    }
    // Cells whose text is not a plain number, such as blank ones with a fill text, are passed
    // over; the check also keeps std::stoi from throwing on them.
    if (dayText.empty() || dayText.find_first_not_of("0123456789") != std::string::npos) continue;
    months.back()[static_cast<unsigned>(std::stoi(dayText))] = {
        Attribute(line, "class"), Attribute(line, "style"), Attribute(line, "title"), line};
  }
  return months;
}

// Spaces are put around the class list and the name so that only a whole class matches:
// half-closed does not count as closed. The map's order makes the result ascending, which the
// exact comparisons below rely on.
std::vector<unsigned> DaysWithClass(const std::map<unsigned, DayCell>& cells,
                                    const std::string& className) {
  std::vector<unsigned> days;
  for (const auto& [day, cell] : cells) {
    const std::string classes = " " + cell.classes + " ";
    if (classes.find(" " + className + " ") != std::string::npos) days.push_back(day);
  }
  return days;
}

// ---- the shop in both forms and both encodings ----

struct FormCase : NamedCase {
  PageForm form;
  PageEncoding encoding;
};

class ShopPageTest : public testing::TestWithParam<FormCase> {
 protected:
  PageRequest Request() const { return ShopPage(GetParam().form, GetParam().encoding); }
  bool Classic() const { return GetParam().form == PageForm::kClassic; }
};

TEST_P(ShopPageTest, ClosesAndOpensExactlyTheShopsDays) {
  const std::vector<std::map<unsigned, DayCell>> months = DayCellsByMonth(PageText(Request()));
  ASSERT_EQ(months.size(), 1u);
  // In May 2024 the Wednesdays are 1, 8, 15, 22 and 29, the Sundays 5, 12 and 19, the second and
  // fourth Tuesdays 14 and 28, and the holidays 3 to 6; 10 is the special closing. Sunday 26 is
  // left out because it is a special opening.
  EXPECT_EQ(DaysWithClass(months[0], "closed"),
            (std::vector<unsigned>{1, 3, 4, 5, 6, 8, 10, 12, 14, 15, 19, 22, 28, 29}));
  EXPECT_EQ(DaysWithClass(months[0], "open"), std::vector<unsigned>{26});
  EXPECT_EQ(DaysWithClass(months[0], "special"), std::vector<unsigned>{10}) << "臨時休業";
  const std::string fill = Classic() ? "background-color:" : "background-color: ";
  const std::string closedFill = fill + "#F9CECE", specialFill = fill + "#FBE2B7";
  const std::string openFill = fill + "#E3F7E9";
  for (const auto& [day, cell] : months[0]) {
    const bool closed = !DaysWithClass({{day, cell}}, "closed").empty();
    const bool open = day == 26;
    // Each comparison works both ways: the fill must be there on its days and absent on the
    // others. Day 10 has the class closed but the special fill, so it is taken out of the closed
    // fill's days.
    EXPECT_EQ(cell.style.find(closedFill) != std::string::npos, closed && day != 10) << day;
    EXPECT_EQ(cell.style.find(specialFill) != std::string::npos, day == 10) << day;
    EXPECT_EQ(cell.style.find(openFill) != std::string::npos, open) << day;
    EXPECT_EQ(cell.title.empty(), !closed && !open) << day;
  }
}

// The classic title gives the whole reason. The HTML5 cell gives what the
// day is, for screen readers as its text too (as a holiday's name), and leaves
// the note to the notes' list, read once: a closed holiday says it is closed.
TEST_P(ShopPageTest, TitlesGiveTheReason) {
  const std::map<unsigned, DayCell> cells = DayCellsByMonth(PageText(Request()))[0];
  struct Title {
    const char *classic, *html5;
  };
  // 5 May is a Sunday as well as a holiday. With holidays closed the holiday's name stands without
  // 定休日; BusinessCellTest has the same day with holidays open, where 定休日 is added.
  const std::map<unsigned, Title> titles{{1, {"定休日", "定休日"}},
                                         {3, {"憲法記念日", "憲法記念日・休業日"}},
                                         {5, {"こどもの日", "こどもの日・休業日"}},
                                         {6, {"振替休日", "振替休日・休業日"}},
                                         {10, {"臨時休業：棚卸し", "臨時休業"}},
                                         {14, {"定休日", "定休日"}},
                                         {26, {"臨時営業", "臨時営業"}},
                                         {28, {"定休日", "定休日"}}};
  for (const auto& [day, title] : titles) {
    const std::string expected = Classic() ? title.classic : title.html5;
    EXPECT_EQ(cells.at(day).title, expected) << day;
    if (!Classic()) {
      // The same words stand in a hidden span at the cell's end, and the expected text begins with
      // the space that parts them from the day and its mark.
      EXPECT_NE(cells.at(day).line.find("\"> " + expected + "</span></td>"), std::string::npos)
          << cells.at(day).line;
    }
  }
}

TEST_P(ShopPageTest, LegendFollowsTheTableAndTheRulesEndThePage) {
  // Kept as bytes: the rules comment must close the page in the page's own encoding, so the
  // expected comment is encoded rather than the page decoded.
  const std::string made = MakePage(Request());
  const std::string comment = GetParam().encoding == PageEncoding::kShiftJis
                                  ? page::EncodeShiftJis(sample::kShopComment)
                                  : std::string{sample::kShopComment};
  // Stops a shorter page here, since the subtraction below would wrap around in an unsigned type.
  ASSERT_GE(made.size(), comment.size());
  EXPECT_EQ(made.substr(made.size() - comment.size()), comment);

  const std::vector<std::string> lines = CrLfLines(PageText(Request()));
  const std::string tableEnd = Classic() ? "</TABLE>" : "</table>";
  const auto end = std::find(lines.begin(), lines.end(), tableEnd);
  ASSERT_NE(end, lines.end());
  // A classic page has one more line between the table and the legend, the one closing the
  // alignment, so the legend is two lines down instead of one.
  const std::size_t legend = static_cast<std::size_t>(end - lines.begin()) + (Classic() ? 2 : 1);
  ASSERT_LT(legend, lines.size());
  if (Classic()) {
    // Entries come in the order closed, special closing, special opening, each with the fill and
    // the short word used in its cells, so that a reader can match them.
    EXPECT_EQ(lines[legend],
              "<P align=\"left\"><SPAN style=\"background-color:#F9CECE; border:1px solid "
              "#808080; padding:0 2px\">休</SPAN>休業日<BR><SPAN style=\"background-color:#FBE2B7; "
              "border:1px solid #808080; padding:0 2px\">臨休</SPAN>臨時休業<BR><SPAN "
              "style=\"background-color:#E3F7E9; border:1px solid #808080; padding:0 "
              "2px\">営</SPAN>臨時営業</P>");
    // Only the two special days are told in the notes; regular closings and holidays are left to
    // the legend and the titles.
    EXPECT_EQ(
        lines[legend + 1],
        "<P align=\"left\"><SPAN class=\"sorvane-notes\">10日(金) 臨時休業：棚卸し<BR>26日(日) "
        "臨時営業</SPAN></P>");
  } else {
    EXPECT_EQ(lines[legend],
              "<p lang=\"ja\" class=\"sorvane-legend\"><span aria-hidden=\"true\" "
              "style=\"border: 1px solid #808080; padding: 0 2px; background-color: "
              "#F9CECE\">休</span>休業日 <span aria-hidden=\"true\" style=\"border: 1px solid "
              "#808080; padding: 0 2px; background-color: #FBE2B7\">臨休</span>臨時休業 <span "
              "aria-hidden=\"true\" style=\"border: 1px solid #808080; padding: 0 2px; "
              "background-color: #E3F7E9\">営</span>臨時営業</p>");
    EXPECT_EQ(
        lines[legend + 1],
        "<ul lang=\"ja\" class=\"sorvane-notes\" style=\"margin: 0 0 1em; padding: 0; "
        "overflow: hidden\"><li>10日(金) 臨時休業：棚卸し</li><li>26日(日) 臨時営業</li></ul>");
  }
  EXPECT_EQ(lines[legend + 2], "<!-- makesorvane 営業日 1") << "the rules follow the notes";
}

TEST_P(ShopPageTest, ThreeMonthsFromDecemberCloseTheYearsEnd) {
  PageRequest request = Request();
  request.year = 2024;
  request.month = 12;
  request.monthText = "12";
  request.choices.monthCount = 3;
  const std::string text = PageText(request);
  const std::vector<std::map<unsigned, DayCell>> months = DayCellsByMonth(text);
  ASSERT_EQ(months.size(), 3u);
  // The HTML5 cell leaves the period's name to the notes: a closed day.
  const std::string period = Classic() ? "年末年始休業" : "休業日";
  for (const unsigned day : {29u, 30u, 31u}) {
    EXPECT_EQ(months[0].at(day).title, period) << day;
    EXPECT_FALSE(DaysWithClass({{day, months[0].at(day)}}, "closed").empty()) << day;
  }
  // 1 January is a holiday inside the period, so its title joins both, the holiday first; 2 and 3
  // January have the period alone.
  EXPECT_EQ(months[1].at(1).title, "元日・" + period);
  for (const unsigned day : {1u, 2u, 3u}) {
    EXPECT_FALSE(DaysWithClass({{day, months[1].at(day)}}, "closed").empty()) << day;
  }
  EXPECT_EQ(months[1].at(2).title, period);
  EXPECT_EQ(months[1].at(3).title, period);
  EXPECT_EQ(months[1].at(4).title, "") << "4 January 2025, a Saturday, is open";
  // A legend after each month, none with 臨時営業 (26 May is not among them); one comment.
  std::size_t legends = 0, openings = 0, comments = 0;
  for (const std::string& line : CrLfLines(text)) {
    // The legend's line, not the cells' (indented), whose reason may say it too.
    legends += !line.starts_with(" ") && line.find("休業日") != std::string::npos;
    // A notes line ends differently, in classic form with the span's closing tag before the
    // paragraph's, so only legends are counted here.
    openings += line.ends_with("臨時営業</P>") || line.ends_with("臨時営業</p>");
    comments += line.starts_with("<!-- makesorvane");
  }
  EXPECT_EQ(legends, 3u);
  EXPECT_EQ(openings, 0u);
  EXPECT_EQ(comments, 1u);
  EXPECT_TRUE(text.ends_with(sample::kShopComment));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ShopPageTest,
    testing::Values(FormCase{{"ClassicShiftJis"}, PageForm::kClassic, PageEncoding::kShiftJis},
                    FormCase{{"ClassicUtf8"}, PageForm::kClassic, PageEncoding::kUtf8},
                    FormCase{{"Html5ShiftJis"}, PageForm::kHtml5, PageEncoding::kShiftJis},
                    FormCase{{"Html5Utf8"}, PageForm::kHtml5, PageEncoding::kUtf8}),
    CaseName{});

// ---- the marks' attributes and the business marks together ----

struct CellLineCase : NamedCase {
  PageForm form;
  // The business marks do not depend on this: 15 May keeps its closed class, fill and word in the
  // case where it is false.
  bool markDays;
  // Replaces the shop's own rule: false makes 3 May an open holiday, while 5 May stays closed as a
  // Sunday.
  bool holidaysClosed;
  unsigned day;
  std::string line;
};

class BusinessCellTest : public testing::TestWithParam<CellLineCase> {};

TEST_P(BusinessCellTest, JoinsTheMarksAttributes) {
  const CellLineCase& c = GetParam();
  PageRequest request = ShopPage(c.form, PageEncoding::kUtf8);
  request.choices.markDays = c.markDays;
  request.choices.businessRules.holidaysClosed = c.holidaysClosed;
  // Whole lines are compared, so attribute order, spacing and the hidden text are held as well as
  // the values. The page is UTF-8 here, which lets it be split without decoding.
  EXPECT_EQ(DayCellsByMonth(MakePage(request))[0].at(c.day).line, c.line);
}

// Moves text out of sight while leaving it for screen readers: one pixel in size, pulled back by a
// negative margin, with the overflow cut. It is a plain C string, so the cases wrap their first
// part in std::string before adding it.
constexpr const char* kHidden =
    "<span class=\"sorvane-hidden\" style=\"float: left; width: 1px; height: 1px; "
    "margin: -1px; padding: 0; border: 0; overflow: hidden\">";

// Where a day has two marks, the classes are joined in one attribute with the calendar's first, as
// in sun closed, and the text colour precedes the fill. 5 May is a Sunday and a holiday and takes
// only the holiday class. 16 May, an open weekday, must come out with no attribute but its
// alignment.
INSTANTIATE_TEST_SUITE_P(
    Cells, BusinessCellTest,
    testing::Values(
        CellLineCase{{"ClassicSundayMarked"},
                     PageForm::kClassic,
                     true,
                     true,
                     12,
                     "    <TD align=\"center\" class=\"sun closed\" style=\"color:#C00000; "
                     "background-color:#F9CECE\" title=\"定休日\">12<BR><SPAN "
                     "class=\"sorvane-mark\">休</SPAN></TD>"},
        CellLineCase{{"ClassicWeekdayUnmarked"},
                     PageForm::kClassic,
                     false,
                     true,
                     15,
                     "    <TD align=\"center\" class=\"closed\" style=\"background-color:#F9CECE\" "
                     "title=\"定休日\">15<BR><SPAN class=\"sorvane-mark\">休</SPAN></TD>"},
        CellLineCase{{"ClassicSpecialOpeningMarked"},
                     PageForm::kClassic,
                     true,
                     true,
                     26,
                     "    <TD align=\"center\" class=\"sun open\" style=\"color:#C00000; "
                     "background-color:#E3F7E9\" title=\"臨時営業\">26<BR><SPAN "
                     "class=\"sorvane-mark\">営</SPAN></TD>"},
        CellLineCase{{"ClassicClosedHoliday"},
                     PageForm::kClassic,
                     true,
                     true,
                     5,
                     "    <TD align=\"center\" class=\"holiday closed\" style=\"color:#C00000; "
                     "background-color:#F9CECE\" title=\"こどもの日\">5<BR><SPAN "
                     "class=\"sorvane-mark\">休</SPAN></TD>"},
        CellLineCase{{"ClassicOpenHolidayOnAClosedSunday"},
                     PageForm::kClassic,
                     true,
                     false,
                     5,
                     "    <TD align=\"center\" class=\"holiday closed\" style=\"color:#C00000; "
                     "background-color:#F9CECE\" title=\"こどもの日・定休日\">5<BR><SPAN "
                     "class=\"sorvane-mark\">休</SPAN></TD>"},
        CellLineCase{{"ClassicOpenHolidayAsMarked"},
                     PageForm::kClassic,
                     true,
                     false,
                     3,
                     "    <TD align=\"center\" class=\"holiday\" style=\"color:#C00000\" "
                     "title=\"憲法記念日\">3</TD>"},
        CellLineCase{{"ClassicOpenDayAsOfOld"},
                     PageForm::kClassic,
                     false,
                     true,
                     16,
                     "    <TD align=\"center\">16</TD>"},
        CellLineCase{
            {"Html5SpecialClosingMarked"},
            PageForm::kHtml5,
            true,
            true,
            10,
            std::string{"      <td class=\"closed special\" style=\"border: 1px solid #808080; "
                        "padding: 4px 6px; background-color: #FBE2B7\" "
                        "title=\"臨時休業\"><time "
                        "datetime=\"2024-05-10\">10</time> <span "
                        "class=\"sorvane-mark\" aria-hidden=\"true\">臨休</span>"} +
                kHidden + " 臨時休業</span></td>"},
        CellLineCase{
            {"Html5ClosedHolidaySaysItIsClosed"},
            PageForm::kHtml5,
            true,
            true,
            5,
            std::string{"      <td class=\"holiday closed\" style=\"border: 1px solid #808080; "
                        "padding: 4px 6px; color: #C00000; background-color: #F9CECE\" "
                        "title=\"こどもの日・休業日\"><time datetime=\"2024-05-05\">5</time> <span "
                        "class=\"sorvane-mark\" aria-hidden=\"true\">休</span>"} +
                kHidden + " こどもの日・休業日</span></td>"},
        CellLineCase{
            {"Html5SundayMarked"},
            PageForm::kHtml5,
            true,
            true,
            12,
            std::string{"      <td class=\"sun closed\" style=\"border: 1px solid #808080; "
                        "padding: 4px 6px; color: #C00000; background-color: #F9CECE\" "
                        "title=\"定休日\"><time datetime=\"2024-05-12\">12</time> <span "
                        "class=\"sorvane-mark\" aria-hidden=\"true\">休</span>"} +
                kHidden + " 定休日</span></td>"},
        CellLineCase{{"Html5OpenHolidayAsMarked"},
                     PageForm::kHtml5,
                     true,
                     false,
                     3,
                     std::string{"      <td class=\"holiday\" style=\"border: 1px solid #808080; "
                                 "padding: 4px 6px; color: #C00000\" title=\"憲法記念日\"><time "
                                 "datetime=\"2024-05-03\">3</time>"} +
                         kHidden + " 憲法記念日</span></td>"}),
    CaseName{});

// ---- the legend ----

struct LegendCase : NamedCase {
  PageForm form;
  int alignIndex;
  int month;           // of 2024
  std::string legend;  // the line after the table (and the alignment's closing line)
};

class LegendTest : public testing::TestWithParam<LegendCase> {};

TEST_P(LegendTest, ShowsWhatTheMonthHasInThePagesAlignment) {
  const LegendCase& c = GetParam();
  PageRequest request = ShopPage(c.form, PageEncoding::kUtf8);
  request.alignIndex = c.alignIndex;
  request.month = c.month;
  const std::vector<std::string> lines = CrLfLines(MakePage(request));
  const bool classic = c.form == PageForm::kClassic;
  const auto end = std::find(lines.begin(), lines.end(), classic ? "</TABLE>" : "</table>");
  // Without the table's end the iterator arithmetic below would step past the vector.
  ASSERT_NE(end, lines.end());
  EXPECT_EQ(*(end + (classic ? 2 : 1)), c.legend);
}

// June 2024 has closed days but neither a special closing nor a special opening, so the legend
// shrinks to one entry. In May, tested above, all three appear.
INSTANTIATE_TEST_SUITE_P(
    Legends, LegendTest,
    testing::Values(
        LegendCase{{"ClassicCentredClosedOnly"},
                   PageForm::kClassic,
                   1,
                   6,
                   "<P align=\"center\"><SPAN style=\"background-color:#F9CECE; border:1px solid "
                   "#808080; padding:0 2px\">休</SPAN>休業日</P>"},
        LegendCase{{"ClassicRight"},
                   PageForm::kClassic,
                   2,
                   6,
                   "<P align=\"right\"><SPAN style=\"background-color:#F9CECE; border:1px solid "
                   "#808080; padding:0 2px\">休</SPAN>休業日</P>"},
        LegendCase{{"Html5Centred"},
                   PageForm::kHtml5,
                   1,
                   6,
                   "<p lang=\"ja\" class=\"sorvane-legend\" style=\"text-align: center\"><span "
                   "aria-hidden=\"true\" style=\"border: 1px solid #808080; padding: 0 2px; "
                   "background-color: #F9CECE\">休</span>休業日</p>"},
        LegendCase{{"Html5Right"},
                   PageForm::kHtml5,
                   2,
                   6,
                   "<p lang=\"ja\" class=\"sorvane-legend\" style=\"text-align: end\"><span "
                   "aria-hidden=\"true\" style=\"border: 1px solid #808080; padding: 0 2px; "
                   "background-color: #F9CECE\">休</span>休業日</p>"}),
    CaseName{});

TEST(LegendTest, NoneForAMonthWithoutMarks) {
  PageRequest request = ShopPage(PageForm::kClassic, PageEncoding::kShiftJis);
  // The rules are emptied with the switch still on. No day is marked, so neither legend nor notes
  // are written, but the comment is: the result must be exactly FormatPageOf's page plus that
  // comment.
  request.choices.businessRules = {};
  const std::string made = MakePage(request);
  // The page of old, then the rules' comment.
  const std::string comment = page::EncodeShiftJis(page::WriteRulesComment({}, PageForm::kClassic));
  EXPECT_EQ(made, sample::FormatPageOf(request) + comment);
}

// ---- off, the rules change nothing ----

TEST(BusinessDaysOffTest, RulesWithoutTheChoiceLeaveThePageAsOfOld) {
  for (const PageForm form : {PageForm::kClassic, PageForm::kHtml5}) {
    PageRequest off = ShopPage(form, PageEncoding::kShiftJis);
    off.choices.businessDays = false;
    // off holds the shop's rules and bare none. Equal pages show that with the switch off the
    // rules reach neither the cells nor the closing comment.
    PageRequest bare = off;
    bare.choices.businessRules = {};
    EXPECT_EQ(MakePage(off), MakePage(bare));
    if (form == PageForm::kClassic) {
      EXPECT_EQ(MakePage(off), sample::FormatPageOf(off));
    }
  }
}

// ---- texts of the rules in the page ----

TEST(RulesTextTest, TitlesAreEscaped) {
  for (const PageForm form : {PageForm::kClassic, PageForm::kHtml5}) {
    PageRequest request = ShopPage(form, PageEncoding::kUtf8);
    // The note holds the characters with a meaning in markup: both angle brackets, the ampersand
    // and the double quote. The quote matters because a classic page puts the note inside a title
    // attribute.
    request.choices.businessRules.singleDays[2024y / May / 16] = {koyomi::SingleDayKind::kClosed,
                                                                  "<b>&\"x\""};
    const std::string made = MakePage(request);
    const std::string escaped = "臨時休業：&lt;b&gt;&amp;&quot;x&quot;";
    if (form == PageForm::kClassic) {
      EXPECT_EQ(DayCellsByMonth(made)[0].at(16).title, escaped);
    } else {
      // The HTML5 cell leaves the note to the notes' list.
      EXPECT_EQ(DayCellsByMonth(made)[0].at(16).title, "臨時休業");
      EXPECT_NE(made.find("<li>16日(木) " + escaped + "</li>"), std::string::npos);
    }
    // The HTML5 page's comment holds no < or >, which web editors' filters misread.
    const std::string note = form == PageForm::kHtml5 ? "&lt;b&gt;&amp;\"x\"" : "<b>&amp;\"x\"";
    // In the comment the quote is left as it is and the ampersand is escaped in both forms; only
    // the angle brackets differ.
    EXPECT_NE(made.find("臨時休業: 2024-05-16 " + note + "\r\n"), std::string::npos);
    // Reading takes only the part from the comment on and must undo the escapes of either form,
    // giving the original note and so equal rules.
    EXPECT_EQ(sample::RulesOfComment(made.substr(made.find("<!-- makesorvane"))),
              request.choices.businessRules)
        << "it reads back";
  }
}

// WordPress shows a post through wptexturize, which turns a text's - ' . into
// dashes, curly quotes and an ellipsis; references it leaves as they are.
class ShownTextsTest : public testing::TestWithParam<PageEncoding> {};

TEST_P(ShownTextsTest, Html5PageWritesWhatWordPressWouldChangeAsReferences) {
  PageRequest request = ShopPage(PageForm::kHtml5, GetParam());
  // Puts a hyphen in the blank cells, so that the fill text is covered as well as the note.
  request.fillText = "-";
  request.choices.businessRules.singleDays[2024y / May / 16] = {koyomi::SingleDayKind::kClosed,
                                                                "'A' -- 10-12時..."};
  const std::string made = MakePage(request);
  // The closing comment is cut off because it holds plain hyphens by right, in dates such as
  // 2024-05-16.
  const std::string markup = made.substr(0, made.find("<!-- makesorvane"));
  // The texts between the tags.
  std::string texts;
  // Each turn collects the text from a tag's end to the next tag's start. When no further tag is
  // found, end is npos: the rest is taken, at becomes npos, and the next find gives npos and ends
  // the loop. A raw closing bracket inside an attribute would upset the split.
  for (std::size_t at = markup.find('>'); at != std::string::npos; at = markup.find('>', at)) {
    const std::size_t end = markup.find('<', at);
    texts.append(markup, at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    at = end;
  }
  EXPECT_EQ(texts.find_first_of("-'."), std::string::npos) << texts;
  // Shows that the hyphens are there as references, which the search above alone would not tell
  // from dropped ones.
  EXPECT_NE(markup.find("&#45;&#45; 10&#45;12"), std::string::npos);
  const PageRequest read = page::ReadPage(made, "x.htm", sample::kDayNames, sample::kFullDayNames);
  EXPECT_EQ(read.fillText, "-") << "it reads back";
  EXPECT_EQ(read.choices.businessRules, request.choices.businessRules);
}

INSTANTIATE_TEST_SUITE_P(Encodings, ShownTextsTest,
                         testing::Values(PageEncoding::kShiftJis, PageEncoding::kUtf8),
                         [](const auto& info) {
                           return info.param == PageEncoding::kShiftJis ? "ShiftJis" : "Utf8";
                         });

struct RulesTextCase : NamedCase {
  koyomi::BusinessRules rules;
  std::string text, message;
};

class RulesTextEncodingTest : public testing::TestWithParam<RulesTextCase> {};

TEST_P(RulesTextEncodingTest, ShiftJisRefusesItNamingTheText) {
  const RulesTextCase& c = GetParam();
  PageRequest request = ShopPage(PageForm::kHtml5, PageEncoding::kShiftJis);
  request.choices.businessRules = c.rules;
  request.month = 13;  // checked before anything is formatted
  // Only the encoding error is caught. Another kind of exception would leave the test body and be
  // reported as a failure, so the order of the checks inside MakePage counts.
  try {
    static_cast<void>(MakePage(request));
    ADD_FAILURE() << "no error";
  } catch (const page::RulesTextEncodingError& error) {
    EXPECT_EQ(error.Text(), c.text);
    EXPECT_EQ(error.Character(), "🎄");
    EXPECT_EQ(std::string{error.what()}, c.message);
  }
}

TEST_P(RulesTextEncodingTest, Utf8KeepsItInTheComment) {
  PageRequest request = ShopPage(PageForm::kHtml5, PageEncoding::kUtf8);
  request.choices.businessRules = GetParam().rules;
  const std::string made = MakePage(request);
  const std::size_t comment = made.find("<!-- makesorvane");
  ASSERT_NE(comment, std::string::npos);
  EXPECT_EQ(sample::RulesOfComment(made.substr(comment)), GetParam().rules);
}

koyomi::BusinessRules WithPeriod(const std::string& name) {
  koyomi::BusinessRules rules = sample::ShopRules();
  // Month and day without a year, so the period is not tied to the year the page shows.
  rules.periods.push_back({August / 13, August / 16, name});
  return rules;
}

koyomi::BusinessRules WithNoteInAnotherYear(const std::string& note) {
  koyomi::BusinessRules rules = sample::ShopRules();
  // Far from the May 2024 that the page shows. The comment holds the rules whole, so this note
  // must be encodable too.
  rules.singleDays[2031y / March / 2] = {koyomi::SingleDayKind::kOpen, note};
  return rules;
}

// The tree lies outside Shift_JIS. A period is quoted by its name and a single day by its date and
// note, which lets the user find the text to change; both messages offer UTF-8 as the way out.
INSTANTIATE_TEST_SUITE_P(
    Texts, RulesTextEncodingTest,
    testing::Values(
        RulesTextCase{{"PeriodName"},
                      WithPeriod("夏🎄休業"),
                      "夏🎄休業",
                      "休業期間「夏🎄休業」の「🎄」は Shift_JIS で書き出せません。文字コード"
                      "に UTF-8 を選ぶか、別の文字にしてください。"},
        RulesTextCase{{"NoteOfADayNotShown"},
                      WithNoteInAnotherYear("🎄まつり"),
                      "🎄まつり",
                      "2031年3月2日のメモ「🎄まつり」の「🎄」は Shift_JIS で書き出せません。"
                      "文字コードに UTF-8 を選ぶか、別の文字にしてください。"}),
    CaseName{});

// A name or note that holds a character no page may hold is refused in
// either encoding, the character named by its code point, the text quoted cut.
struct UnwritableRulesTextCase : NamedCase {
  koyomi::BusinessRules rules;
  std::string message;
};

class UnwritableRulesTextTest : public testing::TestWithParam<UnwritableRulesTextCase> {};

TEST_P(UnwritableRulesTextTest, NoEncodingTakesIt) {
  // These characters are refused for what they are and not for the encoding, so UTF-8 is no way
  // out and the message is the same for both.
  for (const PageEncoding encoding : {PageEncoding::kUtf8, PageEncoding::kShiftJis}) {
    PageRequest request = ShopPage(PageForm::kHtml5, encoding);
    request.choices.businessRules = GetParam().rules;
    try {
      static_cast<void>(MakePage(request));
      ADD_FAILURE() << "no error";
    } catch (const page::RulesTextEncodingError& error) {
      EXPECT_EQ(std::string{error.what()}, GetParam().message);
    }
  }
}

koyomi::BusinessRules WithColourSet(const std::string& name) {
  koyomi::BusinessRules rules = sample::ShopRules();
  rules.colours.set = name;
  return rules;
}

// The word of a closed date in a list, which the comment holds and no cell shows.
koyomi::BusinessRules WithClosedWord(const std::string& word) {
  koyomi::BusinessRules rules = sample::ShopRules();
  rules.words.closed = word;
  return rules;
}

// U+FFFF is named as a noncharacter and the others as control characters. In the last case the
// refused character comes after 5000 letters, so the quote, cut at kLongestQuote with an ellipsis,
// no longer shows it, and the code point is what tells the user which character to look for.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnwritableRulesTextTest,
    testing::Values(
        UnwritableRulesTextCase{{"NoncharacterInAPeriodName"},
                                WithPeriod("夏\uFFFF"),
                                "休業期間「夏\uFFFF」の U+FFFF は文字ではないので、ページに書き出せ"
                                "ません。消してください。"},
        UnwritableRulesTextCase{{"ControlCharacterInANote"},
                                WithNoteInAnotherYear("\x1B[31m"),
                                "2031年3月2日のメモ「\x1B[31m」の制御文字 U+001B はページに書き出せ"
                                "ません。消してください。"},
        UnwritableRulesTextCase{{"ControlCharacterInAColourSetName"},
                                WithColourSet("24\x03"),
                                "色の組「24\x03」の制御文字 U+0003 はページに書き出せません。"
                                "消してください。"},
        UnwritableRulesTextCase{{"ControlCharacterInAWordNoCellShows"},
                                WithClosedWord("休\x01"),
                                "言葉「休\x01」の制御文字 U+0001 はページに書き出せません。"
                                "消してください。"},
        UnwritableRulesTextCase{
            {"LongNameQuotedCut"},
            WithPeriod(std::string(5000, 'x') + "\u0085"),
            "休業期間「" + std::string(koyomi::kLongestQuote, 'x') +
                "…」の制御文字 U+0085 はページに書き出せません。消してください。"}),
    CaseName{});

TEST(RulesTextTest, RulesThatCannotBeWrittenAreRefused) {
  PageRequest request = ShopPage(PageForm::kClassic, PageEncoding::kUtf8);
  // The note has 21 characters: ten, ten and one more. In UTF-8 each of them can be encoded, so
  // the refusal comes from the rules' own limits and not from the encoding.
  request.choices.businessRules.singleDays[2024y / May / 16] = {
      koyomi::SingleDayKind::kClosed, "一二三四五六七八九十一二三四五六七八九十一"};
  EXPECT_THROW(static_cast<void>(MakePage(request)), koyomi::BusinessDaysError);
}

}  // namespace

// ---- the month's notes in words, below its legend ----

struct NotesCase : NamedCase {
  PageForm form;
  PageEncoding encoding;
  std::vector<std::string> lines;  // every notes line of the page (decoded), in order
};

class NotesTest : public testing::TestWithParam<NotesCase> {};

// December to February: the period runs into January and is told in both
// months, each from its own first day; a single day stands alone; February,
// without a note, has no notes line.
TEST_P(NotesTest, TellEachMonthsDaysOnceEachAfterItsLegend) {
  PageRequest request = ShopPage(GetParam().form, GetParam().encoding);
  request.month = 12;
  request.monthText = "12";
  request.choices.monthCount = 3;
  // Given without a note, so its entry has only the word 臨時休業 and no colon after it. 28 December
  // lies between this day and the period's start on the 29th, which keeps the two entries apart.
  request.choices.businessRules.singleDays[2024y / December / 27] = {koyomi::SingleDayKind::kClosed,
                                                                     ""};
  const std::vector<std::string> lines = CrLfLines(PageText(request));
  std::vector<std::string> notes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("sorvane-notes") == std::string::npos) continue;
    notes.push_back(lines[i]);
    // A notes line stands directly below its month's legend, which is known here by its entry 休業日.
    EXPECT_NE(lines[i - 1].find("休業日"), std::string::npos)
        << "after the legend: " << lines[i - 1];
  }
  // Three months give two lines, and the exact comparison also refuses an extra or doubled one.
  EXPECT_EQ(notes, GetParam().lines);
  if (GetParam().encoding == PageEncoding::kShiftJis) {
    // The range mark's bytes, which code page 932 reads as ～ (U+FF5E).
    EXPECT_NE(MakePage(request).find("\x81\x60"), std::string::npos);
  }
  EXPECT_EQ(page::ReadPage(MakePage(request), "x.htm", sample::kDayNames, sample::kFullDayNames)
                .choices.businessRules,
            request.choices.businessRules)
      << "the notes are not compared when the page is read back";
}

// The end of a range names its month only when that differs from the table's: December has
// 29日(日)〜1月3日(金), January 1日(水)〜3日(金).
INSTANTIATE_TEST_SUITE_P(
    Months, NotesTest,
    testing::Values(
        // A UTF-8 page holds the range mark as written: 〜 (U+301C).
        NotesCase{{"Classic"},
                  PageForm::kClassic,
                  PageEncoding::kUtf8,
                  {"<P align=\"left\"><SPAN class=\"sorvane-notes\">27日(金) "
                   "臨時休業<BR>29日(日)〜1月3日(金) "
                   "年末年始休業</SPAN></P>",
                   "<P align=\"left\"><SPAN class=\"sorvane-notes\">1日(水)〜3日(金) "
                   "年末年始休業</SPAN></P>"}},
        NotesCase{{"Html5"},
                  PageForm::kHtml5,
                  PageEncoding::kUtf8,
                  {"<ul lang=\"ja\" class=\"sorvane-notes\" style=\"margin: 0 0 1em; padding: 0; "
                   "overflow: hidden\"><li>27日(金) 臨時休業</li><li>29日(日)〜1月3日(金) "
                   "年末年始休業</li></ul>",
                   "<ul lang=\"ja\" class=\"sorvane-notes\" style=\"margin: 0 0 1em; padding: 0; "
                   "overflow: hidden\"><li>1日(水)〜3日(金) 年末年始休業</li></ul>"}},
        // A Shift_JIS page holds 0x8160, which reads on Windows as ～ (U+FF5E).
        NotesCase{{"ClassicShiftJis"},
                  PageForm::kClassic,
                  PageEncoding::kShiftJis,
                  {"<P align=\"left\"><SPAN class=\"sorvane-notes\">27日(金) "
                   "臨時休業<BR>29日(日)～1月3日(金) "
                   "年末年始休業</SPAN></P>",
                   "<P align=\"left\"><SPAN class=\"sorvane-notes\">1日(水)～3日(金) "
                   "年末年始休業</SPAN></P>"}}),
    CaseName{});

// ---- the business's words and colours ----

struct WordsCase : NamedCase {
  PageForm form;
  koyomi::WordsPreset preset;
  std::string colourSet;
  std::vector<std::string> shown;  // texts the page holds
};

class BusinessWordsTest : public testing::TestWithParam<WordsCase> {};

// The legend, the titles and the notes say the business's words; the fills
// are the chosen set's.
TEST_P(BusinessWordsTest, LegendTitlesAndNotesSayThem) {
  const WordsCase& c = GetParam();
  PageRequest request = ShopPage(c.form, PageEncoding::kUtf8);
  request.choices.businessRules.words = koyomi::PresetWords(c.preset);
  request.choices.businessRules.colours.set = c.colourSet;
  const std::string page = PageText(request);
  for (const std::string& shown : c.shown) EXPECT_NE(page.find(shown), std::string::npos) << shown;
  const std::map<unsigned, DayCell> cells = DayCellsByMonth(page)[0];
  // 14 May is a regular closing day, so its fill is the set's first entry, the closed one.
  EXPECT_NE(cells.at(14).style.find(page::FillsOf(page::ColourSetOf(c.colourSet))[0]),
            std::string::npos)
      << cells.at(14).style;
}

// Many of the texts include a bit of their surroundings, which tells where the word stands: after
// a closing span tag it is the legend's, in title the cell's, after a date the notes'.
INSTANTIATE_TEST_SUITE_P(
    Presets, BusinessWordsTest,
    testing::Values(WordsCase{{"ClassicClinicBlue"},
                              PageForm::kClassic,
                              koyomi::WordsPreset::kClinic,
                              "blue",
                              {"</SPAN>休診日<BR>", "</SPAN>臨時休診<BR>",
                               "title=\"臨時休診：棚卸し\"", "10日(金) 臨時休診：棚卸し",
                               "26日(日) 臨時診療"}},
                    WordsCase{{"Html5MuseumGrey"},
                              PageForm::kHtml5,
                              koyomi::WordsPreset::kMuseum,
                              "grey",
                              {"休館日", "title=\"臨時休館\"", "<li>10日(金) 臨時休館：棚卸し</li>",
                               "title=\"臨時開館\""}}),
    CaseName{});

// A colour of the user's own that fails the fills' rules stops the page with
// the rule's words; one that meets them takes the set's place.
TEST(BusinessColoursPageTest, OwnColoursAreHeldToTheFillsRules) {
  PageRequest request = ShopPage(PageForm::kHtml5, PageEncoding::kUtf8);
  request.choices.businessRules.colours.set = "standard";
  request.choices.businessRules.colours.own[koyomi::DayFill::kClosed] = "#c6d9f8";
  page::BusinessFills fills = page::FillsOf(page::kColourSets.front());
  fills[0] = "#C6D9F8";
  // Checks the sample colour itself first, in capitals as the page writes it. If the fills' rules
  // change and refuse it, the test stops here instead of blaming the page.
  ASSERT_EQ(page::FillsFault(fills), "") << "the row's own colour meets the rules";
  EXPECT_NE(DayCellsByMonth(PageText(request))[0].at(14).style.find("#C6D9F8"), std::string::npos);
  // White is a well-formed code, so the form of the text is not the trouble; it fails because a
  // fill has to differ from the white of an open day.
  request.choices.businessRules.colours.own[koyomi::DayFill::kClosed] = "#FFFFFF";
  EXPECT_THROW(static_cast<void>(MakePage(request)), koyomi::BusinessDaysError);
}

// ---- half days ----

class HalfDaysTest : public testing::TestWithParam<FormCase> {
 protected:
  // A clinic's May: the shop's rules, in a clinic's words, with Saturday
  // afternoons closed and the morning of Thursday 16 May.
  static PageRequest Request() {
    // Only the form comes from the case; the encoding is set to UTF-8 here.
    PageRequest request = ShopPage(GetParam().form, PageEncoding::kUtf8);
    koyomi::BusinessRules& rules = request.choices.businessRules;
    rules.words = koyomi::PresetWords(koyomi::WordsPreset::kClinic);
    // Index 6 is Saturday. The two members go together: one says that the weekday has a half day,
    // the other which half is closed.
    rules.halfClosedWeekdays[6] = true;
    rules.closedHalves[6] = koyomi::DayHalf::kAfternoon;
    rules.singleDays[2024y / May / 16] = {koyomi::SingleDayKind::kMorningClosed, "10時から"};
    return request;
  }
};

// Each half day has its class, the closed fill over its closed half, its word
// in the cell and the title; the legend tells both halves, the notes the
// single day only; the page reads back to the same rules.
TEST_P(HalfDaysTest, ShowTheirHalfTheirWordAndTheirLegendEntry) {
  const std::string page = PageText(Request());
  const std::map<unsigned, DayCell> cells = DayCellsByMonth(page)[0];
  struct Half {
    unsigned day;
    std::string className, gradient, title, word;
  };
  // The HTML5 cell leaves the note to the notes' list.
  const bool classic = GetParam().form == PageForm::kClassic;
  for (const Half& half : {Half{11, "half-closed afternoon", "linear-gradient(to left, #F9CECE 50%",
                                "午後休診", "午後休診"},
                           Half{16, "half-closed morning", "linear-gradient(to right, #F9CECE 50%",
                                classic ? "午前休診：10時から" : "午前休診", "午前休診"}}) {
    const DayCell& cell = cells.at(half.day);
    // The two classes are searched for as one string, so they have to stand side by side in this
    // order.
    EXPECT_NE((" " + cell.classes + " ").find(" " + half.className + " "), std::string::npos)
        << cell.line;
    EXPECT_EQ((" " + cell.classes + " ").find(" closed "), std::string::npos) << "not closed";
    EXPECT_NE(cell.style.find("background-image"), std::string::npos) << cell.style;
    // The gradient's direction tells the closed half: towards the left the fill starts at the
    // right edge and covers the afternoon, towards the right it starts at the left edge and covers
    // the morning, as a day is read from left to right.
    EXPECT_NE(cell.style.find(half.gradient), std::string::npos) << cell.style;
    EXPECT_EQ(cell.title, half.title);
    // The mark holds the whole word, such as 午後休診, between two tags, unlike the short 休 of a full
    // closing.
    EXPECT_NE(cell.line.find(">" + half.word + "<"), std::string::npos) << cell.line;
  }
  for (const char* shown : {">午前休診</", ">午後休診</", "16日(木) 午前休診：10時から"}) {
    EXPECT_NE(page.find(shown), std::string::npos) << shown;
  }
  EXPECT_EQ(page.find("11日(土)"), std::string::npos) << "a rule's half day is the legend's";
  // Each half's gradient in its cells and once more in its legend square.
  const auto count = [&page](const std::string& text) {
    std::size_t found = 0;
    for (std::size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1))
      ++found;
    return found;
  };
  EXPECT_EQ(count("linear-gradient(to right"), 2U) << "16 May and the legend";
  // The Saturdays are 4, 11, 18 and 25 May, but the 4th is a holiday and closed all day. That
  // leaves three cells, and the legend's square makes four.
  EXPECT_EQ(count("linear-gradient(to left"), 4U) << "three Saturdays and the legend";
  // The half days, the clinic's words and the note must all return from the page, so the comment
  // has to hold each of them.
  EXPECT_EQ(page::ReadPage(MakePage(Request()), "x.htm", sample::kDayNames, sample::kFullDayNames)
                .choices.businessRules,
            Request().choices.businessRules);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, HalfDaysTest,
    testing::Values(FormCase{{"Classic"}, PageForm::kClassic, PageEncoding::kUtf8},
                    FormCase{{"Html5"}, PageForm::kHtml5, PageEncoding::kUtf8}),
    CaseName{});
