/*
 * Turns a request into what a browser would show: the texts are prepared once, each month's grid
 * is built from them, and the white space in its heading and cells is then collapsed. The border
 * width comes from the same prepared texts, read by the rule of the chosen form.
 */
#include "page/PageModel.h"

#include <limits>
#include <stdexcept>

#include "page/BorderWidth.h"

namespace page {
namespace {

bool IsAsciiSpace(char c) {
  // Tests single bytes; those of a full-width space in UTF-8 match none of these, so it stays in
  // the text.
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

void CollapseTexts(MonthGrid& grid) {
  grid.heading = CollapsedWhiteSpace(grid.heading);
  for (auto& row : grid.cells) {
    for (GridCell& cell : row) cell.text = CollapsedWhiteSpace(cell.text);
  }
}

}  // namespace

int ClassicBorderWidth(std::string_view borderText) {
  std::size_t at = 0;
  while (at < borderText.size() && IsAsciiSpace(borderText[at])) ++at;
  if (at < borderText.size() && borderText[at] == '+') ++at;
  if (at == borderText.size() || borderText[at] < '0' || borderText[at] > '9') return 1;
  long long width = 0;
  for (; at < borderText.size() && borderText[at] >= '0' && borderText[at] <= '9'; ++at) {
    width = width * 10 + (borderText[at] - '0');
    // Checked after each digit, so a long run of digits cannot overflow the long long: 2147483648
    // already returns 1.
    if (width > std::numeric_limits<int>::max()) return 1;
  }
  return static_cast<int>(width);
}

std::string CollapsedWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool space = false;
  for (const char c : text) {
    if (IsAsciiSpace(c)) {
      // Only noted here and written before the next other character, so runs at either end vanish:
      // " a  b " gives "a b".
      space = !out.empty();
      continue;
    }
    if (space) out.push_back(' ');
    space = false;
    out.push_back(c);
  }
  return out;
}

PageModel PageModelOf(const PageRequest& request) {
  const int count = request.choices.monthCount;
  if (count < 1 || count > 12) throw std::out_of_range("month count outside 1-12");
  // PrepareTexts and MonthGridOf must both see the UTF-8 choice, hence one changed copy for the
  // two.
  PageRequest unicode = request;
  unicode.choices.encoding = PageEncoding::kUtf8;
  const PageTexts texts = PrepareTexts(unicode);
  PageModel model;
  model.form = request.choices.form;
  model.alignment = AlignmentOfIndex(request.alignIndex);
  model.layout = request.choices.layout;
  model.tableBorder = model.form == PageForm::kHtml5 ? BorderWidth(texts.borderText)
                                                     : ClassicBorderWidth(texts.borderText);
  for (int index = 0; index < count; ++index) {
    model.months.push_back(MonthGridOf(unicode, texts, index));
    CollapseTexts(model.months.back());
  }
  return model;
}

}  // namespace page
