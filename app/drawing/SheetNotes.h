// -----------------------------------------------------------------------------
// File: SheetNotes.h
// -----------------------------------------------------------------------------
//
// The notes a printed sheet lists in words under a month's legend, so that a
// reader of the paper, who has no title to point at, learns why each marked
// day is marked. The sheet takes them from this one function.

#ifndef APP_DRAWING_SHEETNOTES_H_
#define APP_DRAWING_SHEETNOTES_H_

#include <string>
#include <vector>

#include "page/PageModel.h"  // and the month grid it holds

// The month's note lines, in UTF-8, in the order of their first day: one line
// for each reason the cells' titles give, its days before it ("10日(金)
// 臨時休業：棚卸し"; "1日(水)・8日(水)・15日(水) 定休日"; three days or more in a
// row as a range, "3日(金)〜6日(月) 年末年始休業"), the weekday as the table's
// heading row names it. Empty when no cell is marked.
[[nodiscard]] std::vector<std::string> NoteLinesOf(const page::MonthGrid& month);

#endif  // APP_DRAWING_SHEETNOTES_H_
