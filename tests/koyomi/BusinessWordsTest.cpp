// The business's own words and colours as the rules hold them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CaseName.h"
#include "koyomi/BusinessDays.h"

namespace {

using koyomi::BusinessDaysError;
using koyomi::BusinessWords;
using koyomi::WordsPreset;

// The default words are today's texts, so that pages using nothing new keep their bytes.
TEST(BusinessWordsTest, DefaultsAreTheShopsWords) {
  // A default-constructed value is what a page gets when no words are chosen, so each text here is
  // fixed letter by letter.
  const BusinessWords words;
  EXPECT_EQ(words.closedDays, "休業日");
  EXPECT_EQ(words.closed, "休業");
  EXPECT_EQ(words.weeklyClosing, "定休日");
  EXPECT_EQ(words.specialClosing, "臨時休業");
  EXPECT_EQ(words.specialOpening, "臨時営業");
  EXPECT_EQ(words.morningClosing, "午前休");
  EXPECT_EQ(words.afternoonClosing, "午後休");
  // The whole struct is compared, so a default changed without the shop preset, or the reverse,
  // fails even for a word not listed above.
  EXPECT_EQ(koyomi::PresetWords(WordsPreset::kShop), words);
}

// The inner braces, such as {"Shop"}, fill the base with the case's name, which CaseName turns
// into the test's suffix. Three words stand as samples of a preset.
struct PresetCase : NamedCase {
  WordsPreset preset;
  std::string presetName, closedDays, specialClosing, afternoonClosing;
};

class WordsPresetTest : public testing::TestWithParam<PresetCase> {};

TEST_P(WordsPresetTest, SaysTheBusinesssWords) {
  const PresetCase& c = GetParam();
  const BusinessWords words = koyomi::PresetWords(c.preset);
  EXPECT_EQ(koyomi::PresetName(c.preset), c.presetName);
  EXPECT_EQ(words.closedDays, c.closedDays);
  EXPECT_EQ(words.specialClosing, c.specialClosing);
  EXPECT_EQ(words.afternoonClosing, c.afternoonClosing);
  // A preset is held to the same check as the words in CheckWordsTest, so one of nine characters
  // would fail here.
  EXPECT_NO_THROW(koyomi::CheckWords(words));
  // The words of the kinds a cell tells tell them apart (the legend's 休診日
  // may be the 定休日's word too).
  const std::set<std::string> kinds{words.weeklyClosing, words.specialClosing, words.specialOpening,
                                    words.morningClosing, words.afternoonClosing};
  // A set drops duplicates: if the morning and afternoon words were the same, five words would
  // leave four entries.
  EXPECT_EQ(kinds.size(), 5U);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, WordsPresetTest,
    testing::Values(
        PresetCase{{"Shop"}, WordsPreset::kShop, "店舗", "休業日", "臨時休業", "午後休"},
        PresetCase{
            {"Clinic"}, WordsPreset::kClinic, "医院・診療所", "休診日", "臨時休診", "午後休診"},
        PresetCase{{"Museum"},
                   WordsPreset::kMuseum,
                   "美術館・図書館など",
                   "休館日",
                   "臨時休館",
                   "午後休館"}),
    CaseName{});

TEST(BusinessWordsTest, PresetsAreAllListed) {
  std::set<std::string> names;
  for (const WordsPreset preset : koyomi::kWordsPresets) {
    names.insert(std::string{koyomi::PresetName(preset)});
  }
  // Two presets with one name would fall together in the set and leave it smaller than the array.
  EXPECT_EQ(names.size(), koyomi::kWordsPresets.size());
}

struct WordCase : NamedCase {
  std::string word;
  std::string message;  // empty: taken
};

class CheckWordsTest : public testing::TestWithParam<WordCase> {};

TEST_P(CheckWordsTest, TakesShortOneLineWords) {
  const WordCase& c = GetParam();
  // Each word of the struct is held to the same rule.
  for (const auto field : koyomi::kWordFields) {
    // The fields are pointers to members, so one word is set at a time. A fresh struct for each
    // turn keeps the other words at their valid defaults, and an error can only come from the word
    // under test.
    BusinessWords words;
    words.*field = c.word;
    if (c.message.empty()) {
      EXPECT_NO_THROW(koyomi::CheckWords(words));
      continue;
    }
    try {
      koyomi::CheckWords(words);
      // Reached only when CheckWords returned; the failure is recorded without a throw, so the
      // catch below does not swallow it.
      ADD_FAILURE() << "no error";
    } catch (const BusinessDaysError& error) {
      EXPECT_EQ(std::string{error.what()}, c.message);
      EXPECT_EQ(error.Line(), 0);
    }
  }
}

// The limit counts characters, not bytes: eight kanji are 24 bytes in UTF-8 and pass, nine are
// refused. A space is taken inside a word but not at its ends, where U+3000 counts as one too. The
// last case is a three-byte sequence cut after two bytes.
INSTANTIATE_TEST_SUITE_P(
    Words, CheckWordsTest,
    testing::Values(WordCase{{"EightCharacters"}, "一二三四五六七八", ""},
                    WordCase{{"SpaceInside"}, "臨時 休業", ""},
                    WordCase{{"NineCharacters"},
                             "一二三四五六七八九",
                             "呼び名「一二三四五六七八九」は8文字までです（9文字）。"},
                    WordCase{{"Empty"}, "", "呼び名が空です。"},
                    WordCase{{"IdeographicSpaceAfter"},
                             "休診日\u3000",
                             "呼び名「休診日\u3000」の前後に空白があります。"},
                    WordCase{{"LineBreak"}, "休診\r\n日", "呼び名に改行があります。"},
                    WordCase{{"NotUtf8"}, "\xE4\xBC", "呼び名が UTF-8 ではありません。"}),
    CaseName{});

// ---- colours ----

struct ColourCodeCase : NamedCase {
  std::string text;
  bool code;
};

class ColourCodeTest : public testing::TestWithParam<ColourCodeCase> {};

TEST_P(ColourCodeTest, IsHashAndSixHexDigits) {
  EXPECT_EQ(koyomi::IsColourCode(GetParam().text), GetParam().code);
  koyomi::ColourChoice colours;
  // The same text goes in as a user's own colour, which ties CheckColours to IsColourCode: what
  // one takes, the other must take.
  colours.own[koyomi::DayFill::kSpecialOpening] = GetParam().text;
  if (GetParam().code) {
    EXPECT_NO_THROW(koyomi::CheckColours(colours));
  } else {
    EXPECT_THROW(koyomi::CheckColours(colours), BusinessDaysError);
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourCodeTest,
                         testing::Values(ColourCodeCase{{"Upper"}, "#FFD08A", true},
                                         ColourCodeCase{{"Lower"}, "#c0ffee", true},
                                         ColourCodeCase{{"Short"}, "#FFF", false},
                                         ColourCodeCase{{"NoHash"}, "FFD08A", false},
                                         ColourCodeCase{{"SevenDigits"}, "#FFD08A0", false},
                                         ColourCodeCase{{"NotHex"}, "#GGGGGG", false},
                                         ColourCodeCase{{"Name"}, "red", false},
                                         ColourCodeCase{{"Empty"}, "", false}),
                         CaseName{});

TEST(ColourChoiceTest, SetNamesAreShortOneLineTexts) {
  koyomi::ColourChoice colours;
  EXPECT_NO_THROW(koyomi::CheckColours(colours));  // the page's default set
  colours.set = "一二三四五六七八九十一二三四五六";
  EXPECT_NO_THROW(koyomi::CheckColours(colours));
  // The set's name had 16 characters, the most that passes; this makes 17.
  colours.set += "七";
  EXPECT_THROW(koyomi::CheckColours(colours), BusinessDaysError);
  // Assigned afresh and well within the length, so only the line break can be the cause, as only
  // the leading space can in the next name.
  colours.set = "濃い\n色";
  EXPECT_THROW(koyomi::CheckColours(colours), BusinessDaysError);
  colours.set = " 濃いめ";
  EXPECT_THROW(koyomi::CheckColours(colours), BusinessDaysError);
}

}  // namespace
