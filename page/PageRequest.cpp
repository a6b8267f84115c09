#include "page/PageRequest.h"

#include "page/BoxCharacters.h"
#include "page/encoding/Utf8.h"

namespace page {
namespace {

// Box captions, in PageBox order.
constexpr const char* kBoxCaptions[] = {"年", "月", "ボーダー", "充填文字"};

std::string Remedy(PageEncoding encoding) {
  return encoding == PageEncoding::kShiftJis
             ? " Shift_JIS で書き出せません。文字コードに UTF-8 を選ぶか、別の文字にしてください。"
             : " UTF-8 で書き出せません。別の文字にしてください。";
}

// "「充填文字」の「😀」は" or "「充填文字」の文字 U+202E は".
std::string BoxAndCharacter(PageBox box, const std::string& character) {
  const std::string shown = CharacterInMessage(character);
  return std::string("「") + BoxCaption(box) + "」の" +
         (shown.starts_with("「") ? shown : "文字 " + shown + " ") + "は";
}

// Why no page may hold `character` (one valid UTF-8 sequence).
std::string Unwritable(PageBox box, const std::string& character) {
  const char32_t c = Utf8CodePoint(character);
  const std::string name = CodePointName(c);
  const std::string caption = std::string("「") + BoxCaption(box) + "」の";
  return IsControlCharacter(c)
             ? caption + "制御文字 " + name + " はページに書き出せません。消してください。"
             : caption + " " + name +
                   " は文字ではないので、ページに書き出せません。消してください。";
}

}  // namespace

const char* BoxCaption(PageBox box) {
  return kBoxCaptions[static_cast<int>(box)];
}

BoxEncodingError::BoxEncodingError(PageBox box, const std::string& character, PageEncoding encoding)
    : std::runtime_error(BoxAndCharacter(box, character) + Remedy(encoding)),
      box_(box),
      character_(character) {}

BoxEncodingError::BoxEncodingError(PageBox box, const std::string& character)
    : std::runtime_error(Unwritable(box, character)), box_(box), character_(character) {}

RulesTextEncodingError::RulesTextEncodingError(const std::string& label, const std::string& text,
                                               const std::string& character, PageEncoding encoding)
    : std::runtime_error(label + "の「" + character + "」は" + Remedy(encoding)),
      text_(text),
      character_(character) {}

}  // namespace page
