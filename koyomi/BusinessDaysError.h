// -----------------------------------------------------------------------------
// File: BusinessDaysError.h
// -----------------------------------------------------------------------------
//
// The fault of a text of the 営業日 rules (a period line the user typed, a
// line of the rules that cannot be read, a name or note that cannot be
// written), and how its messages quote a text.

#ifndef KOYOMI_BUSINESSDAYSERROR_H_
#define KOYOMI_BUSINESSDAYSERROR_H_

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace koyomi {

// The message (UTF-8) names the line and what is wrong.
class BusinessDaysError : public std::runtime_error {
 public:
  // `line` counts from 1; 0 when the fault is of no line.
  BusinessDaysError(int line, const std::string& message);
  [[nodiscard]] int Line() const { return line_; }

 private:
  int line_;
};

// The most characters of a text that a message quotes.
inline constexpr std::size_t kLongestQuote = 30;

// `text` in 「」 for a message, cut after kLongestQuote characters with "…":
// a message quotes a text so that it can be found, and a text of a megabyte
// would make a box taller than any screen.
[[nodiscard]] std::string QuotedText(std::string_view text);

}  // namespace koyomi

#endif  // KOYOMI_BUSINESSDAYSERROR_H_
