// -----------------------------------------------------------------------------
// File: MakePage.h
// -----------------------------------------------------------------------------
//
// The page the window writes, copies and previews, from its request. The
// boxes' texts are encoded once, in the chosen encoding, before anything is
// formatted. With every choice at its default the result is, byte for byte,
// FormatPage (page/CalendarPage.h) of the same settings in Shift_JIS.

#ifndef PAGE_MAKEPAGE_H_
#define PAGE_MAKEPAGE_H_

#include <string>

#include "page/PageRequest.h"

namespace page {

// Returns the page's bytes in `request.choices.encoding`, CR LF line ends:
// `monthCount` months one after another, each as its one-month page would be
// (later headings carry their own year and month numbers), or with
// MonthLayout::kHorizontal side by side. Throws BoxEncodingError before
// anything is formatted when a box's text cannot be written, and with
// businessDays RulesTextEncodingError for a name or note,
// koyomi::BusinessDaysError for rules whose comment cannot be written;
// std::out_of_range for a month or a month count outside 1-12, or months
// outside the years 1-9999. With businessDays the page ends with the rules'
// comment in the chosen form (page/RulesComment.h).
[[nodiscard]] std::string MakePage(const PageRequest& request);

}  // namespace page

#endif  // PAGE_MAKEPAGE_H_
