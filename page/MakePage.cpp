// The months of the request in the chosen form and layout.

#include "page/MakePage.h"

#include <stdexcept>
#include <vector>

#include "page/ClassicForm.h"
#include "page/Html5Form.h"
#include "page/MonthGrid.h"

namespace page {

std::string MakePage(const PageRequest& request) {
  const int count = request.choices.monthCount;
  if (count < 1 || count > 12) throw std::out_of_range("month count outside 1-12");
  const PageTexts texts = PrepareTexts(request);  // a box's error comes first
  if (request.month < 1 || request.month > 12) throw std::out_of_range("month outside 1-12");
  // The last month too: December 9999 and the next one would reach year 10000.
  const int lastYear = request.year + (request.month - 1 + count - 1) / 12;
  if (request.year < kFirstPageYear || request.year > kLastPageYear || lastYear > kLastPageYear) {
    throw std::out_of_range("year outside 1-9999");
  }
  std::vector<MonthGrid> grids;
  grids.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) grids.push_back(MonthGridOf(request, texts, index));
  std::string page;
  page.reserve(4096 * grids.size());
  const Alignment alignment = AlignmentOfIndex(request.alignIndex);
  if (request.choices.form == PageForm::kHtml5) {
    AppendHtml5Months(page, grids, alignment, texts.borderText, request.choices.layout);
  } else {
    AppendClassicMonths(page, grids, alignment, texts.borderText, request.choices.layout);
  }
  // Empty unless the page shows business days.
  page.append(texts.rulesComment);
  return page;
}

}  // namespace page
