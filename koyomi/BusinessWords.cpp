/*
 * Gives each preset its name and its seven words, and checks words against the limits the rules
 * set.
 */
#include "koyomi/BusinessWords.h"

#include "koyomi/RulesText.h"

namespace koyomi {

std::string_view PresetName(const WordsPreset preset) {
  switch (preset) {
    case WordsPreset::kShop:
      return "店舗";
    case WordsPreset::kClinic:
      return "医院・診療所";
    case WordsPreset::kMuseum:
      return "美術館・図書館など";
  }
  return {};
}

BusinessWords PresetWords(const WordsPreset preset) {
  switch (preset) {
    case WordsPreset::kShop:
      return {};
    case WordsPreset::kClinic:
      // The values fill BusinessWords by position, so they must follow the order of its members.
      return {"休診日", "休診", "休診日", "臨時休診", "臨時診療", "午前休診", "午後休診"};
    case WordsPreset::kMuseum:
      return {"休館日", "休館", "休館日", "臨時休館", "臨時開館", "午前休館", "午後休館"};
  }
  return {};
}

void CheckWords(const BusinessWords& words) {
  // Going through kWordFields stops at the first bad word, whose exception leaves the later ones
  // unchecked.
  for (const auto field : kWordFields) {
    rules_text::CheckShortText(words.*field, "呼び名", kMaxWordLength, 0);
  }
}

}  // namespace koyomi
