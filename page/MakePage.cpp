// One month after another, each in the chosen form.

#include "page/MakePage.h"

#include <stdexcept>

#include "page/ClassicForm.h"
#include "page/Html5Form.h"
#include "page/MonthGrid.h"

namespace page {

std::string MakePage(const PageRequest& request) {
  const int count = request.choices.monthCount;
  if (count < 1 || count > 12) throw std::out_of_range("month count outside 1-12");
  const PageTexts texts = PrepareTexts(request);
  std::string page;
  page.reserve(4096 * static_cast<std::size_t>(count));
  const Alignment alignment = AlignmentOfIndex(request.alignIndex);
  for (int index = 0; index < count; ++index) {
    const MonthGrid grid = MonthGridOf(request, texts, index);
    if (request.choices.form == PageForm::kHtml5) {
      AppendHtml5Month(page, grid, alignment, texts.borderText);
    } else {
      AppendClassicMonth(page, grid, alignment, texts.borderText);
    }
  }
  page.append(texts.rulesComment);  // empty unless the page shows business days
  return page;
}

}  // namespace page
