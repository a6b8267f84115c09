// -----------------------------------------------------------------------------
// File: EncodingError.h
// -----------------------------------------------------------------------------
//
// The error for a character that Shift_JIS cannot hold.

#ifndef PAGE_ENCODING_ENCODINGERROR_H_
#define PAGE_ENCODING_ENCODINGERROR_H_

#include <stdexcept>
#include <string>

namespace page {

// A text holds a character that Shift_JIS cannot represent. The message (UTF-8)
// names the character.
class EncodingError : public std::runtime_error {
 public:
  explicit EncodingError(const std::string& character)
      : std::runtime_error("「" + character + "」は Shift_JIS で書き出せない文字です"),
        character_(character) {}

  // The character, UTF-8 (U+FFFD for bytes that are no UTF-8).
  [[nodiscard]] const std::string& Character() const { return character_; }

 private:
  std::string character_;
};

}  // namespace page

#endif  // PAGE_ENCODING_ENCODINGERROR_H_
