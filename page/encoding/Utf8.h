// UTF-8 sequences, for the page library's own checks of names and texts.
// Internal to the page library.

#ifndef PAGE_ENCODING_UTF8_H_
#define PAGE_ENCODING_UTF8_H_

#include <cstddef>
#include <string_view>

namespace page {

// Length of the valid UTF-8 sequence at the start of `text` (1-4), or 0 where
// none starts there: a stray byte, an overlong form, a surrogate, a value above
// U+10FFFF, or a sequence cut short.
[[nodiscard]] std::size_t Utf8SequenceLength(std::string_view text);

// The code point of `sequence`, one valid UTF-8 sequence whole.
[[nodiscard]] char32_t Utf8CodePoint(std::string_view sequence);

}  // namespace page

#endif  // PAGE_ENCODING_UTF8_H_
