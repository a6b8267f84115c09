/*
 * Checks that the mondayFirst choice starts the week on Monday in both page forms, using May 2024
 * and lines picked out by index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrLfLines.h"
#include "MakePageCases.h"
#include "SampleRequest.h"
#include "page/MakePage.h"

namespace {

using page::MakePage;
using page::PageRequest;

using page_cases::InHtml5;
using page_cases::InUtf8;
using sample::FormatPageOf;
using sample::May2024;

// ---- weeks from Monday ----

TEST(MondayFirstTest, ClassicIsTheCellRuleWithMondayFirst) {
  PageRequest request = May2024();
  request.choices.mondayFirst = true;
  const std::string page = MakePage(request);
  EXPECT_EQ(page, FormatPageOf(request, 1));

  const std::vector<std::string> lines = CrLfLines(page);
  EXPECT_EQ(lines[4], "    <TD align=\"center\">\x8C\x8E</TD>") << "月 first";
  EXPECT_EQ(lines[10], "    <TD align=\"center\">\x93\xFA</TD>") << "日 last";
  EXPECT_EQ(lines[15], "    <TD align=\"center\">1</TD>") << "1 May in the third column";
}

TEST(MondayFirstTest, Html5StartsTheWeekOnMonday) {
  PageRequest request = InUtf8(InHtml5(May2024()));
  request.choices.mondayFirst = true;
  const std::vector<std::string> lines = CrLfLines(MakePage(request));
  EXPECT_EQ(lines[4],
            "      <th scope=\"col\" abbr=\"月曜日\" style=\"border: 1px solid #808080\">月</th>");
  EXPECT_EQ(lines[10],
            "      <th scope=\"col\" abbr=\"日曜日\" style=\"border: 1px solid #808080\">日</th>");
  // The HTML5 table has two more lines than the classic one between names and days, so the third
  // column is at 17, not 15.
  EXPECT_EQ(
      lines[17],
      "      <td style=\"border: 1px solid #808080\"><time datetime=\"2024-05-01\">1</time></td>");
}

}  // namespace
