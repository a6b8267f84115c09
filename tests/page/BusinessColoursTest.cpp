// The business days' fills: every colour set the page offers, and the rule a
// user's own colours are held to, which the page's fills of old failed (in
// grey their closed and open fills were 1.07:1 apart).
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "page/BusinessColours.h"
#include "page/ColourVision.h"
#include "page/DayMark.h"

namespace {

using page::BusinessFills;
using page::ColourDifference;
using page::ContrastRatio;
using page::Rgb;
using page::Seen;
using page::Vision;

class ColourSetTest : public testing::TestWithParam<page::ColourSet> {};

TEST_P(ColourSetTest, MeetsTheRulesInEveryVision) {
  const BusinessFills fills = page::FillsOf(GetParam());
  EXPECT_EQ(page::FillsFault(fills), "");
  // The rule's arithmetic, again by hand: the text on every fill, and every
  // fill apart from every other and from white.
  std::vector<Rgb> colours;
  for (const std::string& fill : fills) colours.push_back(*page::ParseHexColour(fill));
  for (const Rgb fill : colours) {
    for (const page::MarkStyle& mark : page::kMarkStyles) {
      const Rgb text = mark.colour.empty() ? Rgb{} : *page::ParseHexColour(mark.colour);
      EXPECT_GE(ContrastRatio(fill, text), page::kFillTextContrast) << mark.colour;
    }
  }
  colours.push_back({255, 255, 255});
  for (std::size_t a = 0; a < colours.size(); ++a) {
    for (std::size_t b = a + 1; b < colours.size(); ++b) {
      for (const Vision vision : page::kOtherVisions) {
        EXPECT_GE(ColourDifference(Seen(colours[a], vision), Seen(colours[b], vision)),
                  page::kFillDifference)
            << a << " " << b << " vision " << static_cast<int>(vision);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, ColourSetTest, testing::ValuesIn(page::kColourSets),
                         [](const testing::TestParamInfo<page::ColourSet>& info) {
                           return std::string(info.param.id);
                         });

struct FaultCase : NamedCase {
  BusinessFills fills;
  std::string message;
  koyomi::BusinessWords words{};
};

class FillsFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(FillsFaultTest, NamesTheFirstFault) {
  EXPECT_EQ(page::FillsFault(GetParam().fills, GetParam().words), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FillsFaultTest,
    testing::Values(FaultCase{{"NotHex"},
                              {"red", "#E3F7E9", "#FBE2B7"},
                              "休業日の色「red」は #RRGGBB の形で書いてください。"},
                    FaultCase{
                        {"TooDarkForTheRedText"},
                        {"#F9CECE", "#E3F7E9", "#E08080"},
                        "臨時休業の色 #E08080 は濃すぎて、文字が読みにくくなります（コントラスト "
                        "2.3:1、4.5:1 以上が必要です）。"},
                    // The fills of old: light enough, but one grey to a printer.
                    FaultCase{{"TheOldFillsInGrey"},
                              {"#FFE0E0", "#E0F4E0", "#FBE2B7"},
                              "休業日と臨時営業の色が、白黒では見分けにくくなります。"},
                    FaultCase{{"TwoKindsOneFill"},
                              {"#F9CECE", "#E3F7E9", "#F9CECE"},
                              "休業日と臨時休業の色が、通常の色覚では見分けにくくなります。"},
                    FaultCase{{"AsWhiteAsAnOpenDay"},
                              {"#F9CECE", "#FDFFFD", "#FBE2B7"},
                              "臨時営業と営業日の色が、通常の色覚では見分けにくくなります。"},
                    // The kinds are named as the business names them.
                    FaultCase{{"InAClinicsWords"},
                              {"#F9CECE", "#E3F7E9", "#F9CECE"},
                              "休診日と臨時休診の色が、通常の色覚では見分けにくくなります。",
                              koyomi::PresetWords(koyomi::WordsPreset::kClinic)}),
    CaseName{});

// Known values: WCAG's extremes, a grey's own luminance, and the simulations
// of red as dichromats see it (red and green meet for protanopes and
// deuteranopes, blue and green for tritanopes).
TEST(ColourVisionTest, ContrastGreyAndSimulations) {
  EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
  EXPECT_EQ(Seen({119, 119, 119}, Vision::kGrey), (Rgb{119, 119, 119}));
  EXPECT_EQ(Seen({255, 0, 0}, Vision::kGrey), (Rgb{127, 127, 127}));
  EXPECT_LT(ColourDifference(Seen({204, 102, 0}, Vision::kDeuteranopia),
                             Seen({128, 128, 0}, Vision::kDeuteranopia)),
            ColourDifference({204, 102, 0}, {128, 128, 0}) / 2);
  EXPECT_LT(ColourDifference(Seen({0, 160, 160}, Vision::kTritanopia),
                             Seen({0, 160, 60}, Vision::kTritanopia)),
            ColourDifference({0, 160, 160}, {0, 160, 60}) / 2);
  EXPECT_EQ(Seen({255, 255, 255}, Vision::kProtanopia), (Rgb{255, 255, 255}));
  EXPECT_EQ(page::ParseHexColour("#0033cc"), (Rgb{0, 0x33, 0xCC}));
  EXPECT_FALSE(page::ParseHexColour("#0033C"));
}

}  // namespace
