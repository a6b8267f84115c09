// The rules' comment a page ends with: koyomi's lines between the comment's
// ends, names and notes escaped as each form needs, and the comment's lines
// read back as a page or a pasted text holds them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "CaseName.h"
#include "SampleRules.h"
#include "TextLines.h"
#include "koyomi/BusinessRules.h"
#include "page/RulesComment.h"

namespace {

using namespace std::chrono;
using koyomi::BusinessRules;
using koyomi::SingleDayKind;
using page::PageEncoding;
using page::PageForm;
using sample::NamesWithMarks;

const page::CommentPlace kPlace{"「5月.htm」", true, 70};

// The text passed in is already UTF-8. `decodedFrom` only says what it was before, which decides
// how U+FFFD is taken.
BusinessRules Read(const std::string& comment, PageEncoding decodedFrom = PageEncoding::kUtf8) {
  return page::ReadRulesComment(TextLines(comment), decodedFrom, kPlace);
}

// Words and a colour set's name with the marks a comment must not hold as they are.
BusinessRules WordsWithMarks() {
  // Either kind of field takes the comment beyond version 1: the cases below expect these rules
  // under "営業日 2", while rules without them are headed "営業日 1".
  BusinessRules rules;
  rules.words.specialClosing = "<臨時>休-業";
  rules.colours.set = "A&B--C";
  return rules;
}

// `comment` is the exact text expected, CR LF line ends included.
struct CommentCase : NamedCase {
  BusinessRules rules;
  PageForm form;
  std::string comment;
};

class RulesCommentTest : public testing::TestWithParam<CommentCase> {};

// Checks writing against a fixed text as well as reading back, since a mistake made the same way
// in both directions would pass a round trip alone.
TEST_P(RulesCommentTest, WritesTheCommentAndReadsItBack) {
  const CommentCase& c = GetParam();
  const std::string comment = page::WriteRulesComment(c.rules, c.form);
  EXPECT_EQ(comment, c.comment);
  // The reader gives rules in normal form, so the case's rules are normalized first.
  EXPECT_EQ(Read(comment), koyomi::Normalized(c.rules));
  // "--" only in the comment's own start and end, and in the HTML5 form no
  // "<" or ">" between them.
  std::size_t dashes = 0;
  // Steps over both hyphens, so pairs don't overlap. A name's "C--D" adds nothing to the count,
  // because it is written as "C&#45;&#45;D".
  for (std::size_t at = comment.find("--"); at != std::string::npos;
       at = comment.find("--", at + 2)) {
    ++dashes;
  }
  // One pair belongs to "<!--" and the other to "-->".
  EXPECT_EQ(dashes, 2u);
  if (c.form == PageForm::kHtml5) {
    // Cuts off the 4 characters of "<!--" in front and the 5 of "-->" with its CR LF behind,
    // leaving what lies between the ends.
    const std::string body = comment.substr(4, comment.size() - 4 - 5);
    EXPECT_EQ(body.find_first_of("<>"), std::string::npos) << body;
  }
}

// NamesWithMarks and WordsWithMarks each appear in both forms: "&" and "-" are escaped in both,
// "<" and ">" only in HTML5. A note that already holds "&amp;" is written as "&amp;amp;", so it
// reads back as typed and not as a bare "&".
INSTANTIATE_TEST_SUITE_P(
    Comments, RulesCommentTest,
    testing::Values(
        CommentCase{{"ShopClassic"}, sample::ShopRules(), PageForm::kClassic, sample::kShopComment},
        CommentCase{{"ShopHtml5"}, sample::ShopRules(), PageForm::kHtml5, sample::kShopComment},
        CommentCase{{"NoRules"},
                    BusinessRules{},
                    PageForm::kClassic,
                    "<!-- makesorvane 営業日 1\r\n祝日: 営業\r\n-->\r\n"},
        CommentCase{{"AmpersandsAndHyphensEscaped"},
                    NamesWithMarks(),
                    PageForm::kClassic,
                    "<!-- makesorvane 営業日 1\r\n"
                    "祝日: 営業\r\n"
                    "休業期間: 2/29 A&amp;B&#45;C&#45;&#45;D &#45;&#45;>\r\n"
                    "臨時休業: 2024-05-10 &amp;amp; <!&#45;&#45; x\r\n"
                    "-->\r\n"},
        CommentCase{{"ClinicInVersionTwo"},
                    sample::ClinicRules(),
                    PageForm::kHtml5,
                    "<!-- " + std::string(sample::kClinicLines) + "-->\r\n"},
        CommentCase{{"WordsAndSetEscapedClassic"},
                    WordsWithMarks(),
                    PageForm::kClassic,
                    "<!-- makesorvane 営業日 2\r\n"
                    "祝日: 営業\r\n"
                    "呼び名 臨時休業: <臨時>休&#45;業\r\n"
                    "色: A&amp;B&#45;&#45;C\r\n"
                    "-->\r\n"},
        CommentCase{{"WordsAndSetEscapedHtml5"},
                    WordsWithMarks(),
                    PageForm::kHtml5,
                    "<!-- makesorvane 営業日 2\r\n"
                    "祝日: 営業\r\n"
                    "呼び名 臨時休業: &lt;臨時&gt;休&#45;業\r\n"
                    "色: A&amp;B&#45;&#45;C\r\n"
                    "-->\r\n"},
        CommentCase{{"AngleBracketsEscapedForWebEditors"},
                    NamesWithMarks(),
                    PageForm::kHtml5,
                    "<!-- makesorvane 営業日 1\r\n"
                    "祝日: 営業\r\n"
                    "休業期間: 2/29 A&amp;B&#45;C&#45;&#45;D &#45;&#45;&gt;\r\n"
                    "臨時休業: 2024-05-10 &amp;amp; &lt;!&#45;&#45; x\r\n"
                    "-->\r\n"}),
    CaseName{});

TEST(RulesCommentTest, ReadsLineFeedsAndSpaceAroundIt) {
  std::string comment = sample::kShopComment;
  // Erases only the CR of each pair and searches again from the start. It ends because every pass
  // leaves one pair fewer.
  for (std::size_t at; (at = comment.find("\r\n")) != std::string::npos;) comment.erase(at, 1);
  // A blank line and spaces before the comment and blank lines after it are allowed. The rules are
  // compared without Normalized, so sample::ShopRules must already be in normal form.
  EXPECT_EQ(Read("\r\n  " + comment + "\n\n"), sample::ShopRules());
}

// U+FFFD is a character of its own in UTF-8; only from Shift_JIS does it
// stand for a byte that could not be read.
TEST(RulesCommentTest, ReplacementCharacterOfAUtf8TextIsANotesOwn) {
  BusinessRules rules;
  rules.singleDays[2024y / May / 10] = {SingleDayKind::kClosed, "棚\uFFFD卸し"};
  // Relies on the default of Read, kUtf8. The damaged case ByteShiftJisCouldNotRead has the same
  // character in a note with kShiftJis and expects a refusal.
  EXPECT_EQ(Read(page::WriteRulesComment(rules, PageForm::kClassic)), rules);
}

// `decodedFrom` is part of the case because the same text can be fine from one encoding and
// damaged from the other.
struct DamagedCase : NamedCase {
  std::string comment;
  PageEncoding decodedFrom;
  std::string message;
};

class DamagedCommentTest : public testing::TestWithParam<DamagedCase> {};

// The whole message is compared, so a change to its wording or to either line count shows up here.
TEST_P(DamagedCommentTest, NamesTheLineInTheTextAndTheFault) {
  try {
    static_cast<void>(Read(GetParam().comment, GetParam().decodedFrom));
    // Without this, a damaged comment that was read without complaint would pass the test.
    ADD_FAILURE() << "read";
  } catch (const page::PageReadError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// The shop's comment with its line `line` (1: the first) put in place of what
// was there.
std::string ShopCommentWith(const std::size_t line, const std::string& text) {
  // `line` must lie between 1 and the number of lines, as it indexes the vector unchecked. An
  // empty `text` leaves a blank line and does not remove the line, so the lines after it keep
  // their numbers.
  std::vector<std::string> lines = TextLines(sample::kShopComment);
  lines[line - 1] = text;
  std::string joined;
  // The last line gets a CR LF too, so the result ends as a written comment does.
  for (const std::string& each : lines) joined += each + "\r\n";
  return joined;
}

// How each message below starts. The text's line follows in brackets where one line is at fault,
// and a plain "。" where none is, as when the end is missing. It is a pointer, so the cases wrap it
// in std::string before adding to it.
constexpr const char* kRefused = "「5月.htm」の営業日の注記を読めません";

INSTANTIATE_TEST_SUITE_P(
    Comments, DamagedCommentTest,
    testing::Values(
        DamagedCase{
            {"UnknownKeyNamedByTheTextsLine"},
            ShopCommentWith(3, "色: 赤"),
            PageEncoding::kShiftJis,
            std::string(kRefused) +
                "（ファイルの72行目）。営業日の注記の3行目: 「色」という項目はありません。"},
        DamagedCase{
            {"NoComment"},
            ShopCommentWith(1, "<!-- 営業日"),
            PageEncoding::kUtf8,
            std::string(kRefused) +
                "（ファイルの70行目）。営業日の注記の1行目: 営業日の注記ではありません（「<!-- "
                "makesorvane 営業日 1」で始まりません）。"},
        DamagedCase{
            {"OtherVersion"},
            ShopCommentWith(1, "<!-- makesorvane 営業日 3"),
            PageEncoding::kUtf8,
            std::string(kRefused) +
                "（ファイルの70行目）。営業日の注記の1行目: この版（3）の営業日の注記は読めま"
                "せん。"},
        DamagedCase{
            {"BlankLinesBeforeCountAsTheComments"},
            "\r\n" + ShopCommentWith(4, "祝日: 半日"),
            PageEncoding::kUtf8,
            std::string(kRefused) +
                "（ファイルの74行目）。営業日の注記の5行目: 祝日は「休み」か「営業」です（「半"
                "日」）。"},
        DamagedCase{{"NoEnd"},
                    ShopCommentWith(8, ""),
                    PageEncoding::kUtf8,
                    std::string(kRefused) + "。営業日の注記が「-->」で終わっていません。"},
        DamagedCase{{"CutShort"},
                    "<!-- makesorvane 営業日 1\r\n祝日: 休み",
                    PageEncoding::kUtf8,
                    std::string(kRefused) + "。営業日の注記が「-->」で終わっていません。"},
        DamagedCase{
            {"TextAfterTheEnd"},
            std::string{sample::kShopComment} + "<p>",
            PageEncoding::kUtf8,
            std::string(kRefused) +
                "（ファイルの78行目）。営業日の注記の9行目: 「-->」のあとに「<p>」があります。"},
        DamagedCase{{"Nothing"},
                    " \r\n",
                    PageEncoding::kUtf8,
                    std::string(kRefused) + "。営業日の注記がありません。"},
        DamagedCase{{"ByteShiftJisCouldNotRead"},
                    ShopCommentWith(6, "臨時休業: 2024-05-10 棚\uFFFD卸し"),
                    PageEncoding::kShiftJis,
                    std::string(kRefused) +
                        "（ファイルの75行目）。Shift_JIS として読めないバイトがあります。"},
        DamagedCase{
            {"NoncharacterInANote"},
            ShopCommentWith(6, "臨時休業: 2024-05-10 棚\uFFFF卸し"),
            PageEncoding::kUtf8,
            std::string(kRefused) +
                "（ファイルの75行目）。この行の U+FFFF は文字ではないので、ページに書き出せま"
                "せん。消してください。"},
        DamagedCase{
            {"ControlCharacterAfterTheEnd"},
            std::string{sample::kShopComment} + "\x1B\r\n",
            PageEncoding::kUtf8,
            std::string(kRefused) +
                "（ファイルの78行目）。この行の制御文字 U+001B はページに書き出せません。消し"
                "てください。"}),
    CaseName{});

TEST(RulesCommentTest, PastedTextNamesItsLineWithoutTheFile) {
  try {
    static_cast<void>(page::ReadRulesComment(TextLines(ShopCommentWith(3, "色: 赤")),
                                             PageEncoding::kUtf8, {"貼り付けたページ", false, 2}));
    ADD_FAILURE() << "read";
  } catch (const page::PageReadError& error) {
    EXPECT_EQ(std::string(error.what()),
              "貼り付けたページの営業日の注記を読めません（4行目）。営業日の注記の3行目: "
              "「色」という項目はありません。");
  }
}

}  // namespace
