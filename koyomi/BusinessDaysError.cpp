/*
 * Keeps the faulty line's number beside the message, and puts a shortened text in 「」 for messages.
 */
#include "koyomi/BusinessDaysError.h"

#include "koyomi/RulesText.h"

namespace koyomi {

BusinessDaysError::BusinessDaysError(const int line, const std::string& message)
    : std::runtime_error(message), line_(line) {}

std::string QuotedText(const std::string_view text) {
  return "「" + rules_text::Shortened(text) + "」";
}

}  // namespace koyomi
