// -----------------------------------------------------------------------------
// File: Utf8.h
// -----------------------------------------------------------------------------
//
// UTF-8 sequences: the one check of what is valid UTF-8, for the page's texts,
// file names, and the window's judgement of an existing page's encoding.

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

// Whether `text` is valid UTF-8 throughout. With `mayBeCut`, the text is the
// start of something longer: a sequence that is right as far as it goes but
// cut short by the end is allowed.
[[nodiscard]] bool IsValidUtf8(std::string_view text, bool mayBeCut = false);

}  // namespace page

#endif  // PAGE_ENCODING_UTF8_H_
