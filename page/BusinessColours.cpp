/*
 * Turns a colour choice into the fills a page draws and tests whether fills can be told apart and
 * read. FillsOfChoice starts from a set and lays the user's own colours over it without checking
 * them; FillsFault is the separate check. FillOf and FillDeclarationOf then pick a mark's fill and
 * write it as CSS. All of them rely on the fills, kFillKinds and the first entries of kMarkWords
 * standing in the same order.
 */
#include "page/BusinessColours.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

#include "page/DayMark.h"

namespace page {
namespace {

constexpr Rgb kWhite{255, 255, 255};
// Names white in the messages; this word is fixed and does not come from the business's words.
constexpr std::string_view kOpenDay = "営業日";

std::string_view VisionName(Vision vision) {
  switch (vision) {
    case Vision::kGrey:
      return "白黒";
    case Vision::kProtanopia:
      return "1型色覚";
    case Vision::kDeuteranopia:
      return "2型色覚";
    case Vision::kTritanopia:
      return "3型色覚";
    default:
      return "通常の色覚";
  }
}

// A fill's kind of day in the business's words.
std::string_view KindName(std::size_t slot, const koyomi::BusinessWords& words) {
  // kMarkWords starts at kClosed, so a fill's slot indexes it directly: slot 1 is the word for
  // special openings.
  return words.*kMarkWords[slot];
}

std::string Ratio(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Every colour a text on a fill has: black, and each mark's.
std::vector<Rgb> TextColours() {
  std::vector<Rgb> colours{{0, 0, 0}};
  for (const MarkStyle& style : kMarkStyles) {
    if (const auto colour = ParseHexColour(style.colour)) colours.push_back(*colour);
  }
  return colours;
}

}  // namespace

std::optional<std::size_t> FillSlotOf(const koyomi::DayFill kind) {
  const auto found = std::find(kFillKinds.begin(), kFillKinds.end(), kind);
  if (found == kFillKinds.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kFillKinds.begin());
}

BusinessFills FillsOf(const ColourSet& set) {
  BusinessFills fills;
  for (std::size_t i = 0; i < kFillCount; ++i) fills[i] = std::string(set.fills[i]);
  return fills;
}

BusinessFills FillsOfChoice(const koyomi::ColourChoice& choice) {
  BusinessFills fills = FillsOf(ColourSetOf(choice.set));
  for (std::size_t i = 0; i < kFillCount; ++i) {
    // Looks up only the kinds in kFillKinds, so a half day's own colour is never reached.
    const auto own = choice.own.find(kFillKinds[i]);
    if (own == choice.own.end()) continue;
    fills[i] = own->second;
    std::transform(fills[i].begin(), fills[i].end(), fills[i].begin(), [](char c) {
      // Gives one spelling, #ffd08a becoming #FFD08A. The cast matters because toupper is
      // undefined for negative char values.
      return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
  }
  return fills;
}

const ColourSet& ColourSetOf(std::string_view id) {
  for (const ColourSet& set : kColourSets) {
    if (set.id == id) return set;
  }
  // The reference is to a constant array, so it stays valid for the whole run.
  return kColourSets.front();
}

const std::string& FillOf(const BusinessFills& fills, BusinessMark mark) {
  if (mark == BusinessMark::kNone) throw std::invalid_argument("an open day has no fill");
  // Half marks are 4 and 5 in the enum, and less one they would index past the three fills.
  if (IsHalfMark(mark)) return fills[static_cast<std::size_t>(BusinessMark::kClosed) - 1];
  return fills[static_cast<std::size_t>(mark) - 1];
}

FillDeclaration FillDeclarationOf(const BusinessFills& fills, BusinessMark mark) {
  const std::string& fill = FillOf(fills, mark);
  if (!IsHalfMark(mark)) return {kFillProperty, fill};
  // The gradient runs from the closed side and both stops stand at 50%, which gives a hard edge:
  // "to right" fills the left half, the morning.
  const std::string_view side = mark == BusinessMark::kMorningClosed ? "right" : "left";
  return {kHalfFillProperty, std::string("linear-gradient(to ")
                                 .append(side)
                                 .append(", ")
                                 .append(fill)
                                 .append(" 50%, transparent 50%)")};
}

std::string FillsFault(const BusinessFills& fills, const koyomi::BusinessWords& words) {
  std::vector<Rgb> colours;
  for (std::size_t slot = 0; slot < kFillCount; ++slot) {
    const std::optional<Rgb> colour = ParseHexColour(fills[slot]);
    if (!colour) {
      return std::string(KindName(slot, words)) + "の色「" + fills[slot] +
             "」は #RRGGBB の形で書いてください。";
    }
    for (const Rgb text : TextColours()) {
      const double ratio = ContrastRatio(*colour, text);
      if (ratio < kFillTextContrast) {
        return std::string(KindName(slot, words)) + "の色 " + fills[slot] +
               " は濃すぎて、文字が読みにくくなります（コントラスト " + Ratio(ratio) +
               ":1、4.5:1 以上が必要です）。";
      }
    }
    // Reached only by a fill that parsed and passed every text colour, so the pair check below
    // finds all three at their slots.
    colours.push_back(*colour);
  }
  for (std::size_t a = 0; a < kFillCount; ++a) {
    // The index one past the last fill stands for white. Three fills and white make six pairs,
    // each compared under five visions, and the first pair too close ends the check.
    for (std::size_t b = a + 1; b <= kFillCount; ++b) {
      const Rgb other = b == kFillCount ? kWhite : colours[b];
      const std::string_view otherName = b == kFillCount ? kOpenDay : KindName(b, words);
      for (const Vision vision : {Vision::kNormal, Vision::kGrey, Vision::kProtanopia,
                                  Vision::kDeuteranopia, Vision::kTritanopia}) {
        if (ColourDifference(Seen(colours[a], vision), Seen(other, vision)) < kFillDifference) {
          return std::string(KindName(a, words)) + "と" + std::string(otherName) + "の色が、" +
                 std::string(VisionName(vision)) + "では見分けにくくなります。";
        }
      }
    }
  }
  return {};
}

}  // namespace page
