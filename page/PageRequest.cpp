#include "page/PageRequest.h"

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

}  // namespace page
