// -----------------------------------------------------------------------------
// File: PageRequest.h
// -----------------------------------------------------------------------------
//
// The words in which the window asks for a page: the boxes' texts as they
// stand (UTF-8), the calendar's month, the choices of the 書式 menu and the
// save dialog, and the error that names a box whose text cannot be written.
// MakePage (page/MakePage.h) turns a request into the page's bytes.

#ifndef PAGE_PAGEREQUEST_H_
#define PAGE_PAGEREQUEST_H_

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "koyomi/BusinessDays.h"
#include "page/encoding/PageEncoding.h"  // PageEncoding

namespace page {

// kClassic is the page of old (upper-case tags, align attributes); kHtml5 one
// accessible <table> with a caption, header cells and CSS.
enum class PageForm { kClassic, kHtml5 };

// Where the page stands: the alignment radio group's ItemIndex, 0 left,
// 1 centre, 2 right. Any other index (the group yields none once an item is
// chosen) leaves the page without an alignment of its own.
enum class Alignment { kLeft, kCentre, kRight, kNone };

[[nodiscard]] constexpr Alignment AlignmentOfIndex(int index) {
  switch (index) {
    case 0:
      return Alignment::kLeft;
    case 1:
      return Alignment::kCentre;
    case 2:
      return Alignment::kRight;
    default:
      return Alignment::kNone;
  }
}

// 並べ方: the months of 月数 one below another (kVertical, the page of old), or
// side by side (kHorizontal): HTML5 tables in a row that wraps on narrow
// screens, the classic tables in one row of an outer table.
enum class MonthLayout { kVertical, kHorizontal };

// The years a page can show: four digits, as a datetime and every heading
// have them, from the first year of the calendar on.
inline constexpr int kFirstPageYear = 1;
inline constexpr int kLastPageYear = 9999;

// 月数: the counts the 書式 menu offers; a page of any other count is none
// the window wrote.
inline constexpr std::array<int, 5> kMonthCounts{1, 2, 3, 6, 12};

// The longest 充填文字, in characters (code points): more than a calendar cell
// can show, and the page repeats it in every cell without a day. The window's
// box holds no more, so a page with more is none it wrote.
inline constexpr std::size_t kMaxFillLength = 64;

// The boxes whose texts go into the page; errors name them.
enum class PageBox { kYear, kMonth, kBorder, kFill };

// The box's caption as the window shows it (年, 月, ボーダー, 充填文字), UTF-8.
[[nodiscard]] const char* BoxCaption(PageBox box);

// What the 書式 menu and the save dialog choose. Each starts off.
struct PageChoices {
  bool markDays = false;     // 土日・祝日に色: Sundays, Saturdays and holidays marked
  bool mondayFirst = false;  // 月曜始まり: weeks start on Monday
  bool eraHeading = false;   // 和暦: the heading shows the era year
  int monthCount = 1;        // 月数: consecutive months from the chosen one (1-12)
  MonthLayout layout = MonthLayout::kVertical;  // 並べ方
  PageForm form = PageForm::kClassic;
  PageEncoding encoding = PageEncoding::kShiftJis;
  // 営業日を示す: closed days and special openings filled, a legend after each
  // month's table, and the rules as the page's last lines (their comment).
  bool businessDays = false;
  koyomi::BusinessRules businessRules{};  // used only with businessDays
};

struct PageRequest {
  // The boxes' texts (UTF-8), unconverted.
  std::string yearText, monthText, borderText, fillText;
  int alignIndex = 0;      // the alignment group's ItemIndex: see AlignmentOfIndex
  bool fullWidth = false;  // 全角: cell texts through the full-width converter
  // The month the calendar shows, the first of the page.
  int year = 1900, month = 1;
  // The locale's weekday names (UTF-8), [0] = Sunday: the abbreviated ones the
  // weekday row shows, and the full ones the HTML5 form gives screen readers.
  std::array<std::string, 7> dayNames, fullDayNames;
  PageChoices choices;
};

// A box's text holds a character that the chosen encoding cannot hold, or one
// that no page may hold (a control character or a noncharacter). The message
// (UTF-8) names the box, the character and the remedy; a character that shows
// nothing or turns the text round is named by its code point (U+202E).
class BoxEncodingError : public std::runtime_error {
 public:
  BoxEncodingError(PageBox box, const std::string& character, PageEncoding encoding);
  // A character no page may hold, in any encoding.
  BoxEncodingError(PageBox box, const std::string& character);
  [[nodiscard]] PageBox Box() const { return box_; }
  [[nodiscard]] const std::string& Character() const { return character_; }

 private:
  PageBox box_;
  std::string character_;
};

// A closure period's name or a single day's note holds a character that the
// chosen encoding cannot hold, or one that no page may hold (see
// page/encoding/PageCharacters.h). The message (UTF-8) names the text, the
// character (by its code point where it would not show) and the remedy.
class RulesTextEncodingError : public std::runtime_error {
 public:
  // `label` says whose text it is: "休業期間「年末年始休業」", "2024年5月10日のメモ「棚卸し」".
  RulesTextEncodingError(const std::string& label, const std::string& text,
                         const std::string& character, PageEncoding encoding);
  // A character no page may hold, in any encoding.
  RulesTextEncodingError(const std::string& label, const std::string& text,
                         const std::string& character);
  [[nodiscard]] const std::string& Text() const { return text_; }
  [[nodiscard]] const std::string& Character() const { return character_; }

 private:
  std::string text_;
  std::string character_;
};

}  // namespace page

#endif  // PAGE_PAGEREQUEST_H_
