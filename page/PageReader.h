// -----------------------------------------------------------------------------
// File: PageReader.h
// -----------------------------------------------------------------------------
//
// Reading back a page that MakePage (page/MakePage.h) wrote: the settings it
// was made with, found in its markup and checked by making the page again
// from them and comparing it with the file's bytes. A page that was not made
// so, or was changed since, is refused: its settings cannot be told.
//
// Example:
//
//   const page::PageRequest read =
//       page::ReadPage(bytes, "C:\\site\\5月.htm", request.dayNames, request.fullDayNames);
//   // read.fillText, read.borderText, read.alignIndex, read.fullWidth, read.choices

#ifndef PAGE_PAGEREADER_H_
#define PAGE_PAGEREADER_H_

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "page/PageRequest.h"
#include "page/encoding/PageEncoding.h"  // kLargestPage

namespace page {

// A file that is no page of this program, or whose settings cannot be read.
// The message (UTF-8) names the file and says why.
class PageReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Returns the request that makes `bytes` again: its texts (UTF-8) of the year
// and month boxes as the first heading shows them, the border and fill texts,
// the alignment, half- or full-width, the calendar's year and month of its
// first month, every 書式 choice (並べ方 among them), 形式 and 文字コード (UTF-8 when the bytes are
// valid UTF-8 with a non-ASCII byte, else Shift_JIS), and 営業日 with its rules
// when the page ends with their comment: the rules are the comment's alone,
// and the marks and legends they give the markup are not compared, so that
// the comment may be edited by hand or added to a page. The weekday names are
// those given: the page must show them as MakePage would. A full-width page
// gives its fill text as it shows it (＊ for a box that held *).
//
// Throws PageReadError naming `fileName` for an empty file, one larger than
// kLargestPage, binary data, a page whose settings cannot be told or that
// MakePage would not write as it stands, and a rules comment (営業日) that
// cannot be read (naming its line in the file).
[[nodiscard]] PageRequest ReadPage(std::string_view bytes, std::string_view fileName,
                                   const std::array<std::string, 7>& dayNames,
                                   const std::array<std::string, 7>& fullDayNames);

}  // namespace page

#endif  // PAGE_PAGEREADER_H_
