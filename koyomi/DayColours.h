// -----------------------------------------------------------------------------
// File: DayColours.h
// -----------------------------------------------------------------------------
//
// The colours the business chose for its kinds of day, as plain data that
// the rules (and so the page's comment) keep: a set of the page's by its
// name, and the user's own fills in place of the set's. Which sets there are
// and whether a colour may be taken are the page's rules, not these.
//
// Example:
//
//   koyomi::ColourChoice colours;
//   colours.own[koyomi::DayFill::kAfternoonClosing] = "#FFD08A";

#ifndef KOYOMI_DAYCOLOURS_H_
#define KOYOMI_DAYCOLOURS_H_

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace koyomi {

// The kinds of day that a page fills apart (koyomi/DayStatus.h's FillOf).
enum class DayFill {
  kClosed,            // 定休日, a period, a closed holiday
  kSpecialClosing,    // 臨時休業
  kSpecialOpening,    // 臨時営業
  kMorningClosing,    // 午前休, by rule or as a single day
  kAfternoonClosing,  // 午後休, by rule or as a single day
};
inline constexpr std::array<DayFill, 5> kDayFills{
    DayFill::kClosed, DayFill::kSpecialClosing, DayFill::kSpecialOpening, DayFill::kMorningClosing,
    DayFill::kAfternoonClosing};

// The longest set name, in characters.
inline constexpr std::size_t kMaxColourSetNameLength = 16;

struct ColourChoice {
  std::string set{};  // the page's set by its name; empty: the page's default set
  std::map<DayFill, std::string> own{};  // "#RRGGBB", each in place of the set's fill

  friend bool operator==(const ColourChoice&, const ColourChoice&) = default;
};

// Whether `text` is a colour as ColourChoice::own holds it: "#" and six hex
// digits, either case.
[[nodiscard]] bool IsColourCode(std::string_view text);

// Throws BusinessDaysError (line 0) for a set name that is not UTF-8, holds a
// line break or spaces around it, or is longer than kMaxColourSetNameLength
// characters, and for an own colour that is no IsColourCode.
void CheckColours(const ColourChoice& colours);

}  // namespace koyomi

#endif  // KOYOMI_DAYCOLOURS_H_
