// page's iCalendar pieces: TEXT escaping, folding at 75 octets on character
// boundaries, and date and time values.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "CaseName.h"
#include "page/notice/ICalendarLines.h"

namespace {

using namespace std::chrono;

struct EscapeCase : NamedCase {
  std::string text, escaped;
};

class EscapedTextTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapedTextTest, EscapesWhatTextValuesMust) {
  EXPECT_EQ(page::EscapedText(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EscapedTextTest,
    testing::Values(EscapeCase{{"Plain"}, "棚卸し", "棚卸し"}, EscapeCase{{"Empty"}, "", ""},
                    EscapeCase{{"Backslash"}, "C:\\在庫", "C:\\\\在庫"},
                    EscapeCase{{"SemicolonAndComma"}, "棚卸し;在庫,確認", "棚卸し\\;在庫\\,確認"},
                    EscapeCase{{"ColonStays"}, "午後:休み", "午後:休み"},
                    EscapeCase{{"LineFeed"}, "1行\n2行", "1行\\n2行"},
                    EscapeCase{{"CrLfIsOneBreak"}, "1行\r\n2行", "1行\\n2行"},
                    EscapeCase{{"CarriageReturn"}, "1行\r2行", "1行\\n2行"},
                    EscapeCase{{"EscapedLooking"}, "\\n", "\\\\n"}),
    CaseName());

// The physical lines of a folded line, without their CR LF; fails when one has none.
std::vector<std::string> PhysicalLines(const std::string& folded) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < folded.size()) {
    const std::size_t end = folded.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    if (end == std::string::npos) break;
    lines.push_back(folded.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

bool ContinuesCharacter(const char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length of the UTF-8 character starting with `lead`.
std::size_t CharacterLength(const char lead) {
  const auto b = static_cast<unsigned char>(lead);
  return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

// Checks `folded` against `line`: each physical line at most 75 octets, a
// space before each continuation, no character cut, each line as full as the
// next character allows, and unfolding gives `line` back.
void ExpectFoldedRight(const std::string& line, const std::string& folded) {
  const std::vector<std::string> lines = PhysicalLines(folded);
  ASSERT_FALSE(lines.empty());
  std::string unfolded;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("physical line " + std::to_string(i));
    const std::string& physical = lines[i];
    EXPECT_LE(physical.size(), page::kLongestICalendarLine);
    std::string content = physical;
    if (i > 0) {
      ASSERT_FALSE(physical.empty());
      EXPECT_EQ(physical[0], ' ');
      content = physical.substr(1);
      ASSERT_FALSE(content.empty()) << "a continuation without content";
    }
    EXPECT_FALSE(ContinuesCharacter(content[0])) << "a line starts inside a character";
    unfolded += content;
    if (i + 1 < lines.size()) {
      const char next = line[unfolded.size()];
      EXPECT_FALSE(ContinuesCharacter(next)) << "a character cut at the fold";
      EXPECT_GT(physical.size() + CharacterLength(next), page::kLongestICalendarLine)
          << "folded before the line was full";
    }
  }
  EXPECT_EQ(unfolded, line);
}

struct FoldCase : NamedCase {
  std::string character;  // repeated after the ASCII prefix
};

class FoldedLineTest : public testing::TestWithParam<FoldCase> {};

// Every length of the prefix and of the note around the fold puts the fold at
// every byte of the characters, on the first line and on a continuation.
TEST_P(FoldedLineTest, FoldsAtEveryPositionOfACharacter) {
  for (std::size_t prefix = 0; prefix < 4; ++prefix) {
    for (std::size_t count = 1; count <= 60; ++count) {
      std::string line = "DESCRIPTION:" + std::string(prefix, 'a');
      for (std::size_t i = 0; i < count; ++i) line += GetParam().character;
      SCOPED_TRACE("prefix " + std::to_string(prefix) + ", characters " + std::to_string(count));
      ExpectFoldedRight(line, page::FoldedLine(line));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Characters, FoldedLineTest,
                         testing::Values(FoldCase{{"Ascii"}, "x"}, FoldCase{{"TwoOctets"}, "é"},
                                         FoldCase{{"Kanji"}, "棚"}, FoldCase{{"FourOctets"}, "𠮷"},
                                         FoldCase{{"Mixed"}, "棚a𠮷é"}),
                         CaseName());

TEST(FoldedLineTest, FoldsOnlyPastSeventyFiveOctets) {
  const std::string full(75, 'x');
  EXPECT_EQ(page::FoldedLine(full), full + "\r\n");
  EXPECT_EQ(page::FoldedLine(full + "y"), full + "\r\n y\r\n");
  // A continuation holds 74 octets after its space.
  const std::string continued(74, 'z');
  EXPECT_EQ(page::FoldedLine(full + continued + "w"), full + "\r\n " + continued + "\r\n w\r\n");
  // A 20-character note of kanji after SUMMARY:臨時休業： is 83 octets: cut before the
  // character that would pass 75.
  const std::string note = "院長学会のため休診します。ご迷惑をおかけ";
  const std::string line = "SUMMARY:臨時休業：" + note;
  ASSERT_EQ(line.size(), 83u);
  EXPECT_EQ(page::FoldedLine(line), line.substr(0, 74) + "\r\n " + line.substr(74) + "\r\n");
}

TEST(FoldedLineTest, BytesThatAreNoUtf8StillEnd) {
  const std::string line(200, '\x80');
  const std::vector<std::string> lines = PhysicalLines(page::FoldedLine(line));
  EXPECT_EQ(lines.size(), 3u);
  for (const std::string& physical : lines) EXPECT_LE(physical.size(), page::kLongestICalendarLine);
}

TEST(ICalendarValuesTest, DatesAndTimes) {
  EXPECT_EQ(page::DateValue(2024y / May / 3), "20240503");
  EXPECT_EQ(page::DateValue(999y / January / 9), "09990109");
  EXPECT_EQ(page::UtcTimeValue(sys_days{2024y / May / 1} + 9h + 30min + 5s), "20240501T093005Z");
  EXPECT_EQ(page::UtcTimeValue(sys_days{2025y / January / 1} - 1s), "20241231T235959Z");
}

}  // namespace
