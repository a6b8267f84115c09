// The 営業日 rules found wherever their comment came back to: WordPress's
// filter and paragraphs (as Debian's WordPress 6.1 gives them: wp_kses_post,
// wpautop, wptexturize), a page saved from the browser, the post's HTML
// copied from the block editor's code editor or from a visual editor that
// took the page as text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CaseName.h"
#include "SampleRules.h"
#include "koyomi/BusinessDays.h"
#include "page/PageReader.h"
#include "page/RulesComment.h"
#include "page/RulesCommentSearch.h"
#include "page/encoding/ShiftJis.h"

namespace {

using page::FindRulesComment;
using page::RulesSource;

// The shop, with a name that holds both characters the comment escapes.
koyomi::BusinessRules Rules() {
  using namespace std::chrono;
  // Starts from the shared sample and adds one period, so both the written comment and the
  // expected rules come from this one function and can't drift apart.
  koyomi::BusinessRules rules = sample::ShopRules();
  rules.periods.push_back({August / 13, August / 16, "夏季休業-A&B"});
  return rules;
}

// Replaces each occurrence of `from`, going left to right. `from` must not be empty, since an
// empty one matches at every position.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The next search starts after the inserted text. Without that, "&" to "&amp;" would find the
  // "&" it had just written and never end.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The comment with LF line ends, as WordPress stores and shows it.
std::string LfComment() {
  // WriteRulesComment ends its lines with CR LF, which is why the callers that need LF go through
  // here.
  return Replaced(page::WriteRulesComment(Rules(), page::PageForm::kClassic), "\r\n", "\n");
}

// The comment as text in a visual editor's paragraph.
std::string Escaped(const std::string& comment) {
  // The ampersand must go first: done later, it would turn the "&" of "&lt;" into "&amp;lt;".
  // References already in the comment are escaped a second time, so "&#45;" becomes "&amp;#45;"
  // and the search has to undo two layers.
  std::string text = Replaced(comment, "&", "&amp;");
  text = Replaced(text, "<", "&lt;");
  text = Replaced(text, ">", "&gt;");
  // Comes after the angle brackets are escaped, so that these breaks stay real tags.
  text = Replaced(text, "\n", "<br />\n");
  // 7 is the length of "<br />\n", the break that the comment's last line end has just become.
  // This holds only for a comment that ends in a line feed.
  return "<p>" + text.substr(0, text.size() - 7) + "</p>\n";
}

// `text` is a function that the test body calls, so the page is put together when its case runs.
struct FoundCase : NamedCase {
  std::function<std::string()> text;
  koyomi::BusinessRules (*rules)() = Rules;  // what the comment was written from
};

// Each case wraps the same written comment in a different surrounding and expects the same rules
// back.
class FoundRulesTest : public testing::TestWithParam<FoundCase> {};

TEST_P(FoundRulesTest, GivesTheRulesTheCommentWasWrittenFrom) {
  // No encoding is passed along with the text, so the search has to settle that itself, as the
  // Shift_JIS case needs.
  const std::optional<koyomi::BusinessRules> rules =
      FindRulesComment(GetParam().text(), RulesSource::kFile, "page.html");
  // Must stop the test here, because the next line dereferences the optional.
  ASSERT_TRUE(rules.has_value());
  // Reading gives rules in normal form, so the source rules are normalized before the comparison.
  EXPECT_EQ(*rules, koyomi::Normalized(GetParam().rules()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FoundRulesTest,
    testing::Values(
        FoundCase{{"SavedFromTheBrowser"},
                  [] {
                    // The comment stands in the middle of the page: markup comes before it and
                    // closing tags follow it.
                    return "<!DOCTYPE html>\n<html lang=\"ja\">\n<body>\n<div class=\"entry\">\n"
                           "<table><tr><td>1</td></tr></table>\n" +
                           LfComment() + "</div>\n</body>\n</html>\n";
                  }},
        FoundCase{{"PostFilterWritesItsReferencesItsWay"},
                  [] {
                    // "&#045;" is the same character as "&#45;", with a leading zero, so a reader
                    // that looks for the exact written spelling would miss it.
                    return "<table></table>\r\n" +
                           Replaced(page::WriteRulesComment(Rules(), page::PageForm::kClassic),
                                    "&#45;", "&#045;");
                  }},
        FoundCase{{"HexadecimalReferences"},
                  [] {
                    // Hexadecimal 2D is 45, the hyphen, and 26 is 38, the ampersand.
                    return Replaced(
                        Replaced(page::WriteRulesComment(Rules(), page::PageForm::kClassic),
                                 "&#45;", "&#x2D;"),
                        "&amp;", "&#x26;");
                  }},
        FoundCase{{"ClassicEditorsParagraph"},
                  [] {
                    const std::string comment = LfComment();
                    // Drops the final line feed so that "</p>" follows "-->" on the same line. The
                    // paragraph after it also holds a colon and must not be taken for a rule.
                    return "<table></table>\n<p>" + comment.substr(0, comment.size() - 1) +
                           "</p>\n<p>営業時間 10:00-18:00</p>\n";
                  }},
        // A version-2 comment (half days, a clinic's words) as the classic
        // editor's post shows it: its own paragraph, LF line ends.
        FoundCase{
            {"ClassicEditorsParagraphOfTheSecondVersion"},
            [] {
              const std::string comment = Replaced(
                  page::WriteRulesComment(sample::ClinicExampleRules(), page::PageForm::kHtml5),
                  "\r\n", "\n");
              return "<table></table>\n<p>" + comment.substr(0, comment.size() - 1) + "</p>\n";
            },
            sample::ClinicExampleRules},
        FoundCase{{"BlockEditorsCodeEditor"},
                  [] {
                    // Other comments stand before and after the wanted one, so neither the first
                    // "<!--" nor the last "-->" of the text marks it.
                    return "<!-- wp:paragraph -->\n<p>今月の営業日</p>\n<!-- /wp:paragraph -->\n\n"
                           "<!-- wp:html -->\n<table></table>\n" +
                           LfComment() + "<!-- /wp:html -->";
                  }},
        FoundCase{{"PastedIntoAVisualEditor"},
                  [] { return "<p>&lt;table&gt;&lt;/table&gt;</p>\n" + Escaped(LfComment()); }},
        FoundCase{{"VisualEditorsTextAsShownWithDashes"},
                  [] {
                    // Only the comment's own ends change, two hyphens becoming one en dash (8211).
                    // This runs after Escaped, so the "&" of the new references is not escaped
                    // again.
                    return Replaced(Replaced(Escaped(LfComment()), "&lt;!--", "&lt;!&#8211;"),
                                    "--&gt;", "&#8211;&gt;");
                  }},
        FoundCase{{"ShiftJisPage"},
                  [] {
                    // The whole page is encoded in one go, so the text searched is Shift_JIS
                    // bytes, not UTF-8.
                    return page::EncodeShiftJis(
                        "<P align=\"left\">2024年 5月</P>\r\n<html>\r\n" +
                        page::WriteRulesComment(Rules(), page::PageForm::kClassic));
                  }}),
    CaseName());

TEST(FindRulesCommentTest, TextWithoutTheCommentGivesNothing) {
  // An empty text, a page with some other comment, and an escaped comment that has "makesorvane"
  // but not 営業日 after it: each gives an empty optional, not an error.
  for (const std::string& text : {std::string(), std::string("<p>営業日</p>\n<!-- wp:html -->\n"),
                                  std::string("&lt;!-- makesorvane --&gt;")}) {
    EXPECT_FALSE(FindRulesComment(text, RulesSource::kClipboard).has_value()) << text;
  }
}

// `message` is the complete expected text, line numbers included.
struct DamagedCase : NamedCase {
  RulesSource source;
  std::string text;
  std::string message;
};

class DamagedRulesTest : public testing::TestWithParam<DamagedCase> {};

// The same path is passed for both sources, but the messages for a pasted text speak of the pasted
// page and leave the path out.
TEST_P(DamagedRulesTest, NamesWhereAndTheLineInTheText) {
  try {
    (void)FindRulesComment(GetParam().text, GetParam().source, "/site/5月.html");
    // Reached only if the damaged comment was read without an error.
    ADD_FAILURE() << "read";
  } catch (const page::PageReadError& error) {
    EXPECT_EQ(error.what(), GetParam().message);
  }
}

// The stray 0x80 is joined on between two encoded pieces because EncodeShiftJis takes UTF-8 and
// would refuse it. For characters and bytes that can't be held, the message gives the text's line
// alone, without the comment's own count.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedRulesTest,
    testing::Values(
        DamagedCase{{"FileWithAnUnknownKey"},
                    RulesSource::kFile,
                    "<p>a</p>\n<p><!-- makesorvane 営業日 1\n祝日: 休み\n定休: 水\n--></p>\n",
                    "「/site/5月.html」の営業日の注記を読めません（ファイルの4行目）。"
                    "営業日の注記の3行目: 「定休」という項目はありません。"},
        DamagedCase{{"PastedWithANoSuchDay"},
                    RulesSource::kClipboard,
                    "<p>&lt;!-- makesorvane 営業日 1<br />\n臨時休業: 2024-02-30<br />\n--&gt;</p>",
                    "貼り付けたページの営業日の注記を読めません（2行目）。"
                    "営業日の注記の2行目: 「2024-02-30」という日はありません。"},
        // The window takes no character from a comment that no page may hold,
        // nor a byte that Shift_JIS cannot read, wherever the comment came from.
        DamagedCase{{"FilteredPageWithANoncharacterInANote"},
                    RulesSource::kFile,
                    "<table></table>\n<p><!-- makesorvane 営業日 1\n祝日: 休み\n"
                    "臨時休業: 2024-05-10 棚\uFFFF卸し\n--></p>\n",
                    "「/site/5月.html」の営業日の注記を読めません（ファイルの4行目）。"
                    "この行の U+FFFF は文字ではないので、ページに書き出せません。消してください。"},
        DamagedCase{{"PastedTextWithAControlCharacterByReference"},
                    RulesSource::kClipboard,
                    "<p>&lt;!-- makesorvane 営業日 1<br />\n臨時休業: 2024-05-10 &#27;<br />\n"
                    "--&gt;</p>",
                    "貼り付けたページの営業日の注記を読めません（2行目）。"
                    "この行の制御文字 U+001B はページに書き出せません。消してください。"},
        DamagedCase{{"ShiftJisFileWithAStrayByteInANote"},
                    RulesSource::kFile,
                    page::EncodeShiftJis("<P align=\"left\">2024年 5月</P>\r\n<!-- makesorvane "
                                         "営業日 1\r\n祝日: 営業\r\n臨時休業: 2024-05-10 棚") +
                        "\x80" + page::EncodeShiftJis("卸し\r\n-->\r\n"),
                    "「/site/5月.html」の営業日の注記を読めません（ファイルの4行目）。"
                    "Shift_JIS として読めないバイトがあります。"}),
    CaseName());

}  // namespace
