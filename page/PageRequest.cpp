/*
 * Composes the messages of the errors for a character that cannot be written, in a box or in a
 * rules text. Constructors given an encoding blame that encoding and end in a remedy; those
 * without one report a character that no page may hold. The message is built in the base
 * initializer, and the character is kept beside it.
 */
#include "page/PageRequest.h"

#include <optional>

#include "page/BoxCharacters.h"
#include "page/encoding/PageCharacters.h"
#include "page/encoding/Utf8.h"

namespace page {
namespace {

// Box captions, in PageBox order.
constexpr const char* kBoxCaptions[] = {"年", "月", "ボーダー", "充填文字"};

std::string Remedy(PageEncoding encoding) {
  // Only Shift_JIS leaves another encoding to suggest; under UTF-8 the character itself has to
  // change.
  return encoding == PageEncoding::kShiftJis
             ? " Shift_JIS で書き出せません。文字コードに UTF-8 を選ぶか、別の文字にしてください。"
             : " UTF-8 で書き出せません。別の文字にしてください。";
}

// "「😀」は" or "文字 U+202E は".
std::string CharacterAndWa(const std::string& character) {
  const std::string shown = CharacterInMessage(character);
  return (shown.starts_with("「") ? shown : "文字 " + shown + " ") + "は";
}

// Why no page may hold `character` (one sequence that the page's character
// rule refuses), in the text that `whose` names.
std::string Unwritable(const std::string& whose, const std::string& character) {
  // If the search finds nothing, the code point is decoded from the character itself, so the
  // message still has one to name.
  const std::optional<UnwritableCharacter> found = FirstUnwritableCharacter(character);
  return UnwritableCharacterMessage(whose, found ? found->codePoint : Utf8CodePoint(character));
}

}  // namespace

const char* BoxCaption(PageBox box) {
  // The enum's value is the index, so a new PageBox value needs its caption at the same position.
  return kBoxCaptions[static_cast<int>(box)];
}

// For the fill box, "😀" and Shift_JIS, the message begins "「充填文字」の「😀」は Shift_JIS で書き出せません。".
BoxEncodingError::BoxEncodingError(PageBox box, const std::string& character, PageEncoding encoding)
    : std::runtime_error(std::string("「") + BoxCaption(box) + "」の" + CharacterAndWa(character) +
                         Remedy(encoding)),
      box_(box),
      character_(character) {}

BoxEncodingError::BoxEncodingError(PageBox box, const std::string& character)
    : std::runtime_error(Unwritable(std::string("「") + BoxCaption(box) + "」", character)),
      box_(box),
      character_(character) {}

// The label goes in as given, without the brackets a box caption gets; the text is stored but not
// put in the message.
RulesTextEncodingError::RulesTextEncodingError(const std::string& label, const std::string& text,
                                               const std::string& character, PageEncoding encoding)
    : std::runtime_error(label + "の" + CharacterAndWa(character) + Remedy(encoding)),
      text_(text),
      character_(character) {}

RulesTextEncodingError::RulesTextEncodingError(const std::string& label, const std::string& text,
                                               const std::string& character)
    : std::runtime_error(Unwritable(label, character)), text_(text), character_(character) {}

}  // namespace page
