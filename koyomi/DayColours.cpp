/*
 * Checks the form of a colour choice: the length and text of the set name, and the code of each
 * own fill.
 */
#include "koyomi/DayColours.h"

#include <algorithm>

#include "koyomi/BusinessDaysError.h"
#include "koyomi/RulesText.h"

namespace koyomi {

bool IsColourCode(const std::string_view text) {
  const auto hex = [](const char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  };
  // The size test comes first, so front() and begin() + 1 are not reached for an empty text.
  return text.size() == 7 && text.front() == '#' && std::all_of(text.begin() + 1, text.end(), hex);
}

void CheckColours(const ColourChoice& colours) {
  // An empty name stands for the default set and needs no check.
  if (!colours.set.empty()) {
    rules_text::CheckShortText(colours.set, "色の組", kMaxColourSetNameLength, 0);
  }
  for (const auto& [fill, code] : colours.own) {
    if (!IsColourCode(code)) {
      throw BusinessDaysError(0, "色" + QuotedText(code) + "は #RRGGBB の形ではありません。");
    }
  }
}

}  // namespace koyomi
