// The page on paper (drawing/PagePrinting): how months share the sheets, and
// the page printed to PDF, its sheets, their size and their text.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "CaseName.h"
#include "SampleRequest.h"
#include "app/PrintedPdf.h"
#include "drawing/PagePrinting.h"
#include "page/PageModel.h"

namespace {

struct SheetCase : NamedCase {
  std::size_t months;
  int across, down;
  std::vector<std::vector<std::size_t>> sheets;
};

class SheetPlanTest : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetPlanTest, OneMonthPerSheetOrTheYearOnOne) {
  const SheetPlan plan = SheetsFor(GetParam().months);
  EXPECT_EQ(plan.across, GetParam().across);
  EXPECT_EQ(plan.down, GetParam().down);
  EXPECT_EQ(plan.sheets, GetParam().sheets);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SheetPlanTest,
    testing::Values(SheetCase{{"OneMonth"}, 1, 1, 1, {{0}}},
                    SheetCase{{"ThreeMonths"}, 3, 1, 1, {{0}, {1}, {2}}},
                    SheetCase{{"SixMonths"}, 6, 1, 1, {{0}, {1}, {2}, {3}, {4}, {5}}},
                    SheetCase{{"TheYear"}, 12, 3, 4, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}),
    CaseName());

// Every day number 1 to `days` stands in `text` as a word of its own.
void ExpectDayNumbers(const QString& text, int days) {
  const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
  for (int day = 1; day <= days; ++day) {
    EXPECT_TRUE(words.contains(QString::number(day))) << "day " << day;
  }
}

struct PrintCase : NamedCase {
  page::PageForm form;
  int months;
  int sheets;
  std::vector<const char*> headings;
};

class PrintToPdfTest : public testing::TestWithParam<PrintCase> {
 protected:
  QTemporaryDir folder_;
};

TEST_P(PrintToPdfTest, SheetsAreA4WithTheHeadingsAndDays) {
  page::PageRequest request = sample::May2024();
  request.choices.form = GetParam().form;
  request.choices.monthCount = GetParam().months;
  request.choices.markDays = true;
  const QString path = folder_.filePath(QStringLiteral("page.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  UseDefaultSheet(printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  PrintPage(printer, page::PageModelOf(request));

  const PdfFacts facts = FactsOf(path);
  EXPECT_EQ(facts.pages, GetParam().sheets);
  EXPECT_EQ(facts.a4Portrait, std::vector<bool>(static_cast<std::size_t>(GetParam().sheets), true));
  const QString text = TextOf(path);
  if (text.isEmpty()) {
    // Under Wine no pdftotext runs; the sheets and their sizes are checked all the same.
    EXPECT_TRUE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "no text";
    return;
  }
  for (const char* heading : GetParam().headings) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading << "\n" << text.toStdString();
  }
  ExpectDayNumbers(text, 31);
  EXPECT_FALSE(text.contains(QStringLiteral("憲法記念日"))) << "hidden names are not printed";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintToPdfTest,
    testing::Values(PrintCase{{"OneClassicMonth"}, page::PageForm::kClassic, 1, 1, {"2024年 5月"}},
                    PrintCase{{"ThreeHtml5Months"},
                              page::PageForm::kHtml5,
                              3,
                              3,
                              {"2024年 5月", "2024年 6月", "2024年 7月"}},
                    PrintCase{{"TheYearOnOneSheet"},
                              page::PageForm::kClassic,
                              12,
                              1,
                              {"2024年 5月", "2024年 12月", "2025年 1月", "2025年 4月"}}),
    CaseName());

}  // namespace
