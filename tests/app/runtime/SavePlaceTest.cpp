// The name the save dialog proposes, without a window: the opened page while
// it is the one written, else the name of the months to be written.
#include <gtest/gtest.h>

#include <QDir>

#include "CaseName.h"
#include "runtime/SavePlace.h"

namespace {

struct MonthsNameCase : NamedCase {
  // The count includes the first month, so month 5 with a count of 3 ends in July.
  int year, month, monthCount;
  const char* expected;
};

class MonthsPageNameTest : public testing::TestWithParam<MonthsNameCase> {};

// A range inside one year names the year once, and a range past December names it again: month 12
// with a count of 3 ends at month 14, which is February 2025. Twelve months shorten to the year
// alone only when they start in January.
TEST_P(MonthsPageNameTest, NamesTheMonthsAsTheirHeadingsCountThem) {
  const MonthsNameCase& c = GetParam();
  EXPECT_EQ(MonthsPageName(c.year, c.month, c.monthCount), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthsPageNameTest,
    testing::Values(
        MonthsNameCase{{"OneMonth"}, 2024, 5, 1, "2024年5月.htm"},
        MonthsNameCase{{"December"}, 2024, 12, 1, "2024年12月.htm"},
        MonthsNameCase{{"ThreeMonthsInTheYear"}, 2024, 5, 3, "2024年5月-7月.htm"},
        MonthsNameCase{{"TwoMonthsToDecember"}, 2024, 11, 2, "2024年11月-12月.htm"},
        MonthsNameCase{{"ThreeMonthsIntoTheNextYear"}, 2024, 12, 3, "2024年12月-2025年2月.htm"},
        MonthsNameCase{{"SixMonthsIntoTheNextYear"}, 2024, 10, 6, "2024年10月-2025年3月.htm"},
        MonthsNameCase{{"TheCalendarYear"}, 2024, 1, 12, "2024年.htm"},
        MonthsNameCase{{"TheFiscalYear"}, 2024, 4, 12, "2024年4月-2025年3月.htm"},
        MonthsNameCase{{"SixMonthsFromJanuary"}, 2024, 1, 6, "2024年1月-6月.htm"}),
    CaseName());

// One object carries its state through all the steps, so their order matters: each expected name
// depends on the last `Opened` or `Written` before it.
TEST(SavePlaceTest, OpenedPageIsProposedUntilAPageIsWrittenElsewhere) {
  SavePlace place;
  EXPECT_EQ(place.Name(2024, 5, 1), QStringLiteral("2024年5月.htm")) << "nothing opened yet";
  const QString folder = QDir::tempPath();
  const QString opened = QDir(folder).filePath(QStringLiteral("calendar.htm"));
  place.Opened(opened);
  EXPECT_EQ(place.Name(2024, 6, 3), QStringLiteral("calendar.htm")) << "whatever the months";
  place.Written(opened);
  EXPECT_EQ(place.Name(2024, 7, 1), QStringLiteral("calendar.htm")) << "written there again";
  // A write to another path drops the opened page as the proposal, so the months name the file
  // again. The folder is still known afterwards.
  place.Written(QDir(folder).filePath(QStringLiteral("other.htm")));
  EXPECT_EQ(place.Name(2024, 7, 1), QStringLiteral("2024年7月.htm"));
  EXPECT_EQ(QDir(place.Folder()), QDir(folder));
}

}  // namespace
