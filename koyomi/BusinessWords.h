// -----------------------------------------------------------------------------
// File: BusinessWords.h
// -----------------------------------------------------------------------------
//
// The business's own words for its kinds of day: a shop says 休業日 and
// 臨時休業, a clinic 休診日 and 臨時休診, a museum 休館日. The defaults are a
// shop's and give the texts pages have always had. Every text here is UTF-8.
//
// Example:
//
//   koyomi::BusinessRules rules;
//   rules.words = koyomi::PresetWords(koyomi::WordsPreset::kClinic);
//   rules.words.afternoonClosing;  // "午後休診"

#ifndef KOYOMI_BUSINESSWORDS_H_
#define KOYOMI_BUSINESSWORDS_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace koyomi {

struct BusinessWords {
  std::string closedDays = "休業日";  // the legend's closed day, 【5月の休業日】, a closed holiday
  std::string closed = "休業";        // a closed date in a list: 2024/05/03 休業
  std::string weeklyClosing = "定休日";  // a day the weekday rules close
  std::string specialClosing = "臨時休業";
  std::string specialOpening = "臨時営業";
  std::string morningClosing = "午前休";    // the morning closed, the afternoon open
  std::string afternoonClosing = "午後休";  // the afternoon closed, the morning open

  friend bool operator==(const BusinessWords&, const BusinessWords&) = default;
};

// The words of BusinessWords in the order above, for whoever goes through
// them all (the rules' lines, the checks, the dialog).
inline constexpr std::array<std::string BusinessWords::*, 7> kWordFields{
    &BusinessWords::closedDays,      &BusinessWords::closed,         &BusinessWords::weeklyClosing,
    &BusinessWords::specialClosing,  &BusinessWords::specialOpening, &BusinessWords::morningClosing,
    &BusinessWords::afternoonClosing};

// The longest word, in characters (code points).
inline constexpr std::size_t kMaxWordLength = 8;

// The words that kinds of business say, for the dialog's choice.
enum class WordsPreset {
  kShop,  // 店舗: 休業日, 定休日, 臨時休業, 臨時営業, 午前休, 午後休 (the defaults)
  kClinic,  // 医院: 休診日, 臨時休診, 臨時診療, 午前休診, 午後休診
  kMuseum,  // 施設: 休館日, 臨時休館, 臨時開館, 午前休館, 午後休館
};
inline constexpr std::array<WordsPreset, 3> kWordsPresets{WordsPreset::kShop, WordsPreset::kClinic,
                                                          WordsPreset::kMuseum};

// The preset's name as the dialog lists it: 店舗, 医院・診療所, 美術館・図書館など.
[[nodiscard]] std::string_view PresetName(WordsPreset preset);
[[nodiscard]] BusinessWords PresetWords(WordsPreset preset);

// Throws BusinessDaysError (koyomi/BusinessDaysError.h; line 0) when a word
// is none the rules can keep: empty, with spaces around it, longer than
// kMaxWordLength characters, not UTF-8, or holding a line break. Which
// characters a page may hold is the page's rule, as for notes.
void CheckWords(const BusinessWords& words);

}  // namespace koyomi

#endif  // KOYOMI_BUSINESSWORDS_H_
