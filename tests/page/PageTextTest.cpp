// page::PageTextsOf: texts converted together are each text converted alone,
// in both encodings, half- and full-width, where a text ends in a kana that a
// voiced mark at the next one's start would join, and where one holds a line
// break (converted alone then).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "page/PageText.h"

namespace {

using page::PageEncoding;

struct TextsCase : NamedCase {
  std::vector<std::string> texts;
  bool shiftJisHoldsThem;
};

class PageTextsOfTest : public testing::TestWithParam<TextsCase> {};

TEST_P(PageTextsOfTest, EqualsEachTextConvertedAlone) {
  for (const PageEncoding encoding : {PageEncoding::kShiftJis, PageEncoding::kUtf8}) {
    if (encoding == PageEncoding::kShiftJis && !GetParam().shiftJisHoldsThem) continue;
    for (const bool fullWidth : {false, true}) {
      std::vector<std::string> alone;
      for (const std::string& text : GetParam().texts) {
        alone.push_back(page::PageText(text, encoding, fullWidth));
      }
      EXPECT_EQ(page::PageTextsOf(GetParam().texts, encoding, fullWidth), alone)
          << (encoding == PageEncoding::kUtf8 ? "UTF-8" : "Shift_JIS")
          << (fullWidth ? ", full-width" : "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PageTextsOfTest,
    testing::Values(
        TextsCase{{"None"}, {}, true}, TextsCase{{"OneEmpty"}, {""}, true},
        TextsCase{{"WeekdaysAndNumbers"}, {"日", "月", "火", "1", "12", "31"}, true},
        TextsCase{{"EmptyAmongThem"}, {"", "定休日", "", "こどもの日・定休日", ""}, true},
        TextsCase{{"KanaBeforeAVoicedMark"}, {"ｶ", "ﾞ", "ﾊﾟ", "ﾟ"}, true},
        TextsCase{{"TildeAndYen"}, {"～", "¥", "臨時休業：棚卸し"}, true},
        TextsCase{{"LineBreakInOne"}, {"a\nb", "ｶ", "ﾞ", "\n"}, true},
        TextsCase{{"CharactersShiftJisLacks"}, {"\U0001F600", "e\u0301", "ｶ", "ﾞ"}, false}),
    CaseName());

}  // namespace
