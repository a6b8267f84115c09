// page::IsValidUtf8: whole texts and texts cut at the end, against the
// sequences UTF-8 allows (RFC 3629): no overlong forms, no surrogates, nothing
// above U+10FFFF, no lone trail bytes.
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "page/encoding/Utf8.h"

namespace {

struct Utf8Case : NamedCase {
  // Carries its own length, so a NUL can be part of a case: NulIsACharacter passes the count 3,
  // since a bare literal would end at the first NUL and test only "a".
  std::string text;
  bool valid;     // as a whole text
  // Differs from valid only where the text ends inside a sequence that more bytes could still
  // complete. E6 97 is two bytes of three, so it gives false, then true; ED A0 gives false twice,
  // because after ED no trail byte above 9F is allowed and nothing added later can mend it.
  bool validCut;  // as the start of something longer (mayBeCut)
};

class IsValidUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(IsValidUtf8Test, TakesOnlyWhatUtf8Allows) {
  EXPECT_EQ(page::IsValidUtf8(GetParam().text), GetParam().valid);
  EXPECT_EQ(page::IsValidUtf8(GetParam().text, true), GetParam().validCut);
}

// Limits are tested from both sides: ED 9F BF is U+D7FF and passes, ED A0 80 would be U+D800 and
// fails; F4 8F BF BF is U+10FFFF, F4 90 80 80 would be U+110000. The literal in
// TrailMissingInTheMiddle is split because \x97a would be read as one hex escape.
INSTANTIATE_TEST_SUITE_P(
    Sequences, IsValidUtf8Test,
    testing::Values(Utf8Case{{"Empty"}, "", true, true},
                    Utf8Case{{"Ascii"}, "2024 May <td>", true, true},
                    Utf8Case{{"NulIsACharacter"}, std::string("a\0b", 3), true, true},
                    Utf8Case{{"JapaneseAndEmoji"}, "日曜日\u00A9\U0001F600", true, true},
                    Utf8Case{{"LowestTwoByte"}, "\xC2\x80", true, true},
                    Utf8Case{{"HighestCodePoint"}, "\xF4\x8F\xBF\xBF", true, true},
                    Utf8Case{{"LastBeforeSurrogates"}, "\xED\x9F\xBF", true, true},
                    Utf8Case{{"FirstAfterSurrogates"}, "\xEE\x80\x80", true, true},
                    Utf8Case{{"OverlongSlash"}, "\xC0\xAF", false, false},
                    Utf8Case{{"OverlongTwoByteLead"}, "\xC1\xBF", false, false},
                    Utf8Case{{"OverlongThreeByte"}, "\xE0\x9F\xBF", false, false},
                    Utf8Case{{"OverlongFourByte"}, "\xF0\x8F\xBF\xBF", false, false},
                    Utf8Case{{"Surrogate"}, "\xED\xA0\x80", false, false},
                    Utf8Case{{"AboveU10FFFF"}, "\xF4\x90\x80\x80", false, false},
                    Utf8Case{{"LeadF5"}, "\xF5\x80\x80\x80", false, false},
                    Utf8Case{{"LoneTrailByte"}, "a\x80", false, false},
                    Utf8Case{{"ShiftJisBytes"}, "\x93\xFA\x97\x6A", false, false},
                    Utf8Case{{"TrailMissingInTheMiddle"},
                             "\xE6\x97"
                             "a",
                             false,
                             false},
                    Utf8Case{{"CutAfterOneOfThree"}, "日\xE6", false, true},
                    Utf8Case{{"CutAfterTwoOfThree"}, "日\xE6\x97", false, true},
                    Utf8Case{{"CutAfterThreeOfFour"}, "\xF0\x9F\x98", false, true},
                    Utf8Case{{"CutSurrogateIsNoStart"}, "\xED\xA0", false, false},
                    Utf8Case{{"CutOverlongIsNoStart"}, "\xE0\x80", false, false}),
    CaseName());

}  // namespace
