// -----------------------------------------------------------------------------
// File: TemporaryName.h
// -----------------------------------------------------------------------------
//
// Names of the temporary files a page is written to before it replaces the old
// one: ".<stem>.sorvane-<8 hex digits>.tmp" beside the page, a form no person
// gives a file of their own. The stem is the start of
// the page's file name, cut so that it stays short and valid UTF-8, because
// NTFS and exFAT refuse names that are not. The same rule finds the files a
// killed save left behind.

#ifndef PAGE_FILE_TEMPORARYNAME_H_
#define PAGE_FILE_TEMPORARYNAME_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace page {

// The longest start of `fileName` (UTF-8 bytes) that is at most `kMaxStemBytes`
// long and ends on a character boundary; it stops at the first byte that is not
// valid UTF-8. "page" where nothing of the name is left.
[[nodiscard]] std::string TemporaryStem(std::string_view fileName);

// ".<stem>.sorvane-<suffix as 8 hex digits>.tmp".
[[nodiscard]] std::string TemporaryName(std::string_view stem, std::uint32_t suffix);

// True for a name that TemporaryName() makes from `stem` with some suffix.
[[nodiscard]] bool IsTemporaryName(std::string_view name, std::string_view stem);

inline constexpr std::size_t kMaxStemBytes = 32;

}  // namespace page

#endif  // PAGE_FILE_TEMPORARYNAME_H_
