// -----------------------------------------------------------------------------
// File: PageEncoding.h
// -----------------------------------------------------------------------------
//
// The page's two encodings, the largest file that is taken for a page, and
// the one judgement of which encoding a page's bytes are written in: the page
// reader (page/PageReader.h) takes the page so, and the save dialog keeps an
// existing page's encoding by it (app/runtime/ExistingPageEncoding.h).

#ifndef PAGE_ENCODING_PAGEENCODING_H_
#define PAGE_ENCODING_PAGEENCODING_H_

#include <cstddef>
#include <string_view>

namespace page {

enum class PageEncoding { kShiftJis, kUtf8 };

// The largest file taken for a page: twelve months of the longest texts fit
// many times over. A larger file is judged by its start this long.
inline constexpr std::size_t kLargestPage = std::size_t{1} << 20;

// UTF-8 when `bytes` are valid UTF-8 and hold at least one non-ASCII byte;
// Shift_JIS otherwise (plain ASCII reads the same in both). With `cut` the
// bytes are the start of a longer file, and a sequence cut at their end is no
// fault.
[[nodiscard]] PageEncoding EncodingOfPage(std::string_view bytes, bool cut = false);

}  // namespace page

#endif  // PAGE_ENCODING_PAGEENCODING_H_
