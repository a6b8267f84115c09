/*
 * Checks the two steps that make a calendar page. MonthCells lays a month out as a 7 by 7 grid of
 * texts, and FormatPage joins that grid with the settings into an HTML page in Shift_JIS. The grid
 * tests vary year, month and first weekday, while the page tests mostly compare May 2024 with
 * ExpectedPage, whose cells are typed in rather than taken from MonthCells. Settings and grid
 * reach FormatPage separately, so the year and month in the heading are plain text that need not
 * agree with the cells.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "CaseName.h"
#include "henkan/HenkanJ.h"
#include "page/CalendarPage.h"

namespace {

using page::CellTexts;
using page::FormatPage;
using page::MonthCells;
using page::PageSettings;

// Sunday must stand first, because a start of week of n puts the name at index n over column 0.
const std::array<std::string, 7> kEnglishNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// 日 月 火 水 木 金 土 in Shift_JIS
const std::array<std::string, 7> kJapaneseNames{"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85",
                                                "\x96\xD8", "\x8B\xE0", "\x93\x79"};

// ---- month cells ----

struct MonthCase : NamedCase {
  int year, month, startOfWeek;
  std::array<std::string, 7> row1;
  // These index the whole grid, whose row 0 holds the names, so weeks are rows 1 to 6. May 2024
  // begins in column 3, which puts the 31st at 3 + 30 = 33 cells past the start of row 1; 33 / 7
  // is 4 remainder 5, hence row 5, column 5.
  int lastDay, lastDayRow, lastDayColumn;
};

class MonthCellsTest : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthCellsTest, PlacesEveryDayInItsWeekdayColumn) {
  const MonthCase& c = GetParam();
  const CellTexts cells = MonthCells(c.year, c.month, c.startOfWeek, kEnglishNames);

  EXPECT_EQ(cells[1], c.row1);
  EXPECT_EQ(cells[c.lastDayRow][c.lastDayColumn], std::to_string(c.lastDay));
  // Read row by row, the non-empty cells are exactly 1, 2, ... lastDay.
  int expected = 1;
  for (int row = 1; row <= 6; ++row) {
    for (int column = 0; column < 7; ++column) {
      const std::string& cell = cells[row][column];
      // Skipping blanks would by itself let a gap between two days pass. The first row and the
      // last day's cell, compared above, rule that out: from row 1, column 3 to row 5, column 5
      // there are just 31 cells for the 31 days of May 2024.
      if (cell.empty()) continue;
      EXPECT_EQ(cell, std::to_string(expected)) << "row " << row << " column " << column;
      ++expected;
    }
  }
  EXPECT_EQ(expected - 1, c.lastDay);
}

// August 2020 starts on a Saturday and spills into a sixth week, while February 2015 fills exactly
// four rows. 1900 divides by 100 but not by 400, so it has no 29 February; 2000 divides by 400 and
// has one.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthCellsTest,
    testing::Values(
        MonthCase{{"May2024"}, 2024, 5, 0, {"", "", "", "1", "2", "3", "4"}, 31, 5, 5},
        MonthCase{{"February2015StartsSunday"},
                  2015,
                  2,
                  0,
                  {"1", "2", "3", "4", "5", "6", "7"},
                  28,
                  4,
                  6},
        MonthCase{
            {"August2020UsesSixWeekRows"}, 2020, 8, 0, {"", "", "", "", "", "", "1"}, 31, 6, 1},
        MonthCase{
            {"February1900IsNoLeapYear"}, 1900, 2, 0, {"", "", "", "", "1", "2", "3"}, 28, 5, 3},
        MonthCase{{"February2000IsLeap"}, 2000, 2, 0, {"", "", "1", "2", "3", "4", "5"}, 29, 5, 2},
        MonthCase{{"February2024IsLeap"}, 2024, 2, 0, {"", "", "", "", "1", "2", "3"}, 29, 5, 4},
        MonthCase{{"April2024Has30Days"}, 2024, 4, 0, {"", "1", "2", "3", "4", "5", "6"}, 30, 5, 2},
        MonthCase{{"MondayFirstShiftsTheColumns"},
                  2024,
                  5,
                  1,
                  {"", "", "1", "2", "3", "4", "5"},
                  31,
                  5,
                  4},
        MonthCase{{"StartOfWeekIsTakenModuloSeven"},
                  2024,
                  5,
                  8,
                  {"", "", "1", "2", "3", "4", "5"},
                  31,
                  5,
                  4}),
    CaseName());

TEST(MonthCellsHeadingTest, RowZeroHoldsTheDayNamesFromStartOfWeek) {
  EXPECT_EQ(MonthCells(2024, 5, 0, kEnglishNames)[0], kEnglishNames);
  const std::array<std::string, 7> mondayFirst{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  EXPECT_EQ(MonthCells(2024, 5, 1, kEnglishNames)[0], mondayFirst);
  // -6 means Monday too, as -6 + 7 = 1. In C++ -6 % 7 stays -6, so a negative start needs a
  // correction before it can serve as an index.
  EXPECT_EQ(MonthCells(2024, 5, -6, kEnglishNames)[0], mondayFirst);
}

TEST(MonthCellsHeadingTest, MonthOutsideTheYearIsRejected) {
  // Tries the months just outside 1 to 12. The cast drops the returned cells on purpose, as only
  // the exception counts.
  EXPECT_THROW(static_cast<void>(MonthCells(2024, 0, 0, kEnglishNames)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(MonthCells(2024, 13, 0, kEnglishNames)), std::out_of_range);
}

// ---- the page ----

// The page for May 2024, with every cell value written out by hand.
struct ExpectedPage {
  std::string heading, opening, border;
  std::array<std::array<std::string, 7>, 7> values;
  std::string closing;

  // An empty opening or closing still gives a line of its own, so the count stays fixed: 3 lines
  // before the rows, 7 rows of 9 lines and 2 after them make 68.
  std::string Bytes() const {
    std::vector<std::string> lines{heading, opening, "<TABLE border=\"" + border + "\">"};
    for (const auto& row : values) {
      lines.push_back("  <TR>");
      for (const std::string& v : row) lines.push_back("    <TD align=\"center\">" + v + "</TD>");
      lines.push_back("  </TR>");
    }
    lines.push_back("</TABLE>");
    lines.push_back(closing);
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
  }
};

const std::string kYear = "\x94\x4E";   // 年
const std::string kMonth = "\x8C\x8E";  // 月
const std::string kStar = "*";

ExpectedPage May2024HalfWidth() {
  const std::string s = kStar;
  // Cells outside the month, empty in the grid, show the fill text on the page: 3 before the 1st
  // and 8 after the 31st.
  return {"<P align=\"left\">2024" + kYear + " 5" + kMonth + "</P>",
          "",
          "1",
          {{kJapaneseNames,
            {s, s, s, "1", "2", "3", "4"},
            {"5", "6", "7", "8", "9", "10", "11"},
            {"12", "13", "14", "15", "16", "17", "18"},
            {"19", "20", "21", "22", "23", "24", "25"},
            {"26", "27", "28", "29", "30", "31", s},
            {s, s, s, s, s, s, s}}},
          ""};
}

PageSettings May2024Settings() {
  return {"2024", "5", 0, "1", "*", false};
}

TEST(FormatPageTest, May2024LeftHalfWidthMatchesByteForByte) {
  const std::string page = FormatPage(May2024Settings(), MonthCells(2024, 5, 0, kJapaneseNames));
  EXPECT_EQ(page, May2024HalfWidth().Bytes());
}

TEST(FormatPageTest, FullWidthConvertsEveryCellButNotTheHeading) {
  PageSettings settings = May2024Settings();
  settings.fullWidth = true;
  const std::string page = FormatPage(settings, MonthCells(2024, 5, 0, kJapaneseNames));

  ExpectedPage expected = May2024HalfWidth();
  const std::string star = "\x81\x96";  // ＊
  for (auto& row : expected.values) {
    for (std::string& v : row) {
      // Day names match neither branch and stay as they are, since they are two-byte characters
      // already and their first byte is no ASCII digit.
      if (v == kStar) {
        v = star;
      } else if (!v.empty() && v[0] >= '0' && v[0] <= '9') {
        std::string zen;  // each digit becomes ０-９, 0x824F + digit
        // For 5 this gives the bytes 82 54, as 0x4F + 5 = 0x54.
        for (char d : v) zen += std::string{'\x82', static_cast<char>(0x4F + (d - '0'))};
        v = zen;
      }
    }
  }
  EXPECT_EQ(page, expected.Bytes());
  EXPECT_NE(page.find("\x82\x50\x82\x4F"), std::string::npos) << "10 becomes １０";
}

struct AlignCase : NamedCase {
  int index;
  std::string word, opening, closing;
};

class AlignmentTest : public testing::TestWithParam<AlignCase> {};

TEST_P(AlignmentTest, SetsTheHeadingAndTheLinesAroundTheTable) {
  const AlignCase& c = GetParam();
  PageSettings settings = May2024Settings();
  settings.alignIndex = c.index;
  ExpectedPage expected = May2024HalfWidth();
  expected.heading = "<P align=\"" + c.word + "\">2024" + kYear + " 5" + kMonth + "</P>";
  expected.opening = c.opening;
  expected.closing = c.closing;
  EXPECT_EQ(FormatPage(settings, MonthCells(2024, 5, 0, kJapaneseNames)), expected.Bytes());
}

// An index outside 0 to 2 is no error: the align word is empty and the lines around the table stay
// blank.
INSTANTIATE_TEST_SUITE_P(
    Alignments, AlignmentTest,
    testing::Values(AlignCase{{"Left"}, 0, "left", "", ""},
                    AlignCase{{"Centre"}, 1, "center", "<CENTER>", "</CENTER>"},
                    AlignCase{{"RightUsesADiv"}, 2, "right", "<DIV align=\"right\">", "</DIV>"},
                    AlignCase{{"IndexTooLarge"}, 3, "", "", ""},
                    AlignCase{{"NegativeIndex"}, -1, "", "", ""}),
    CaseName());

TEST(FormatPageTest, ValuesAreWrittenUnvalidatedAndUnescaped) {
  // The empty fill shows in the 42 - 28 = 14 cells that February 2015 leaves blank.
  const PageSettings settings{"0", "", 0, "", "", false};
  const std::string page = FormatPage(settings, MonthCells(2015, 2, 0, kEnglishNames));
  EXPECT_EQ(page.substr(0, page.find("\r\n")),
            "<P align=\"left\">0" + kYear + " " + kMonth + "</P>");
  EXPECT_NE(page.find("<TABLE border=\"\">\r\n"), std::string::npos);
  EXPECT_NE(page.find("    <TD align=\"center\"></TD>\r\n"), std::string::npos);

  const PageSettings markup{"2024", "5", 0, "1", "<b>&", false};
  EXPECT_EQ(FormatPage(markup, MonthCells(2024, 5, 0, kEnglishNames)).find("&lt;"),
            std::string::npos);
  EXPECT_NE(FormatPage(markup, MonthCells(2024, 5, 0, kEnglishNames))
                .find("<TD align=\"center\"><b>&</TD>"),
            std::string::npos);
}

TEST(FormatPageTest, AlwaysSixtyEightLinesEachEndingInCrLf) {
  for (int align : {0, 1, 2, 7}) {
    for (bool fullWidth : {false, true}) {
      const PageSettings settings{"2100", "12", align, "3", "/", fullWidth};
      const std::string page = FormatPage(settings, MonthCells(2100, 12, 0, kJapaneseNames));
      std::size_t lines = 0;
      for (std::size_t i = 0; i < page.size(); ++i) {
        // Counting LF bytes works on Shift_JIS text because the second byte of a character is 0x40
        // or higher, never 0x0A.
        if (page[i] == '\n') {
          ++lines;
          EXPECT_EQ(page[i - 1], '\r');
        }
      }
      EXPECT_EQ(lines, 68u);
      EXPECT_EQ(page.substr(page.size() - 2), "\r\n");
    }
  }
}

}  // namespace
