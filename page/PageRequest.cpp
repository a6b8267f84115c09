#include "page/PageRequest.h"

#include "page/ClassicForm.h"
#include "page/Html5Form.h"
#include "page/MonthGrid.h"

namespace page {
namespace {

// Box captions, in PageBox order.
constexpr const char* kBoxCaptions[] = {"年", "月", "ボーダー", "充填文字"};

std::string Remedy(PageEncoding encoding) {
  return encoding == PageEncoding::kShiftJis
             ? " Shift_JIS で書き出せません。文字コードに UTF-8 を選ぶか、別の文字にしてください。"
             : " UTF-8 で書き出せません。別の文字にしてください。";
}

}  // namespace

const char* BoxCaption(PageBox box) {
  return kBoxCaptions[static_cast<int>(box)];
}

BoxEncodingError::BoxEncodingError(PageBox box, const std::string& character, PageEncoding encoding)
    : std::runtime_error(std::string("「") + BoxCaption(box) + "」の「" + character + "」は" +
                         Remedy(encoding)),
      box_(box),
      character_(character) {}

RulesTextEncodingError::RulesTextEncodingError(const std::string& label, const std::string& text,
                                               const std::string& character, PageEncoding encoding)
    : std::runtime_error(label + "の「" + character + "」は" + Remedy(encoding)),
      text_(text),
      character_(character) {}

std::string MakePage(const PageRequest& request) {
  const int count = request.choices.monthCount;
  if (count < 1 || count > 12) throw std::out_of_range("month count outside 1-12");
  const PageTexts texts = PrepareTexts(request);
  std::string page;
  page.reserve(4096 * static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) {
    const MonthGrid grid = MonthGridOf(request, texts, index);
    if (request.choices.form == PageForm::kHtml5) {
      AppendHtml5Month(page, grid, request.alignIndex, texts.borderText);
    } else {
      AppendClassicMonth(page, grid, request.alignIndex, texts.borderText);
    }
  }
  page.append(texts.rulesComment);  // empty unless the page shows business days
  return page;
}

}  // namespace page
