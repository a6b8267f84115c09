#ifndef PAGE_ENCODINGERROR_H_
#define PAGE_ENCODINGERROR_H_

#include <stdexcept>
#include <string>

namespace page {

// A text holds a character that Shift_JIS cannot represent. The message (UTF-8)
// names the character.
class EncodingError : public std::runtime_error {
 public:
  explicit EncodingError(const std::string& character)
      : std::runtime_error("「" + character + "」は Shift_JIS で書き出せない文字です") {}
};

}  // namespace page

#endif  // PAGE_ENCODINGERROR_H_
