// Reading pages back: every page MakePage writes gives back the request it was
// made from, and a page it would not write as it stands is refused, naming
// the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "RulesOfComment.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "page/MakePage.h"
#include "page/PageReader.h"
#include "page/encoding/ShiftJis.h"

namespace {

using page::PageEncoding;
using page::PageForm;
using page::PageReadError;
using page::PageRequest;

// The bytes under test are made in memory, so this name matters only for the messages that quote
// it. The refused cases below spell the same path out in their literals, so a change here has to
// be made there as well.
constexpr std::string_view kFileName = "C:\\site\\5月.htm";

// Each test reads through this one call, with the same two tables of day names. A PageReadError
// passes straight through to the caller: the refused cases catch it, and in the other tests it
// ends the test as a failure.
PageRequest Read(std::string_view bytes) {
  return page::ReadPage(bytes, kFileName, sample::kDayNames, sample::kFullDayNames);
}

// A page as the window asks for it, and the box texts that reading it gives
// back where they differ from those it was made with.
struct RoundTripCase : NamedCase {
  // Applied to a fresh May 2024 request before the page is made, so a case states only what
  // differs from that sample.
  std::function<void(PageRequest&)> change;
  // Because empty stands for "as written", a case cannot say that a text is expected to come back
  // empty when it was written with something in it. A page with empty boxes still works, as the
  // written text is then empty too.
  std::string fillRead, borderRead;  // empty: as written
};

class RoundTripTest : public testing::TestWithParam<RoundTripCase> {
 protected:
  // Builds the sample anew on each call, so the changes of one case never reach another. It can be
  // static because GetParam is static in testing::TestWithParam.
  static PageRequest Written() {
    PageRequest request = sample::May2024();
    GetParam().change(request);
    return request;
  }
};

TEST_P(RoundTripTest, ReadsBackTheSettingsItWasWrittenWith) {
  const PageRequest written = Written();
  // The bytes are kept for two uses: they are what gets read, and at the end they are what the
  // request that was read has to produce again.
  const std::string bytes = page::MakePage(written);
  const PageRequest read = Read(bytes);
  const RoundTripCase& c = GetParam();
  EXPECT_EQ(read.yearText, written.yearText);
  EXPECT_EQ(read.monthText, written.monthText);
  EXPECT_EQ(read.year, written.year);
  EXPECT_EQ(read.month, written.month);
  // With full width on, the sample's half-width fill reaches the page as "＊", and the typed form
  // is no longer there to be read. Such a case names the shown form in fillRead; the others expect
  // the written text itself.
  EXPECT_EQ(read.fillText, c.fillRead.empty() ? written.fillText : c.fillRead);
  EXPECT_EQ(read.borderText, c.borderRead.empty() ? written.borderText : c.borderRead);
  EXPECT_EQ(read.alignIndex, written.alignIndex);
  EXPECT_EQ(read.fullWidth, written.fullWidth);
  EXPECT_EQ(read.choices.markDays, written.choices.markDays);
  EXPECT_EQ(read.choices.mondayFirst, written.choices.mondayFirst);
  EXPECT_EQ(read.choices.eraHeading, written.choices.eraHeading);
  EXPECT_EQ(read.choices.monthCount, written.choices.monthCount);
  // The layout is expected back even from a page of one month, where nothing stands beside
  // anything else, so it cannot be worked out from the position of the months alone.
  EXPECT_EQ(read.choices.layout, written.choices.layout);
  EXPECT_EQ(read.choices.form, written.choices.form);
  EXPECT_EQ(read.choices.encoding, written.choices.encoding);
  EXPECT_EQ(read.choices.businessDays, written.choices.businessDays);
  // A request may state the same closing twice, as the case with Monday closed both weekly and on
  // its first occurrence does, so the rules are compared in normalized form. Without business days
  // the default rules are expected, whatever the request held.
  EXPECT_EQ(read.choices.businessRules, written.choices.businessDays
                                            ? koyomi::Normalized(written.choices.businessRules)
                                            : koyomi::BusinessRules{});
  // The comparison of bytes covers what the fields above miss. It also has to hold where a box
  // text came back changed: a fill of "＊" must give the same page as the half-width fill that was
  // widened into it.
  EXPECT_EQ(page::MakePage(read), bytes) << "what was read makes the page again";
}

// This helper, Utf8 and Shop or Clinic set separate fields, so they can be combined in any order.
// Shop and Clinic both set the rules, so of those two the last one called would win.
void Html5(PageRequest& r) {
  r.choices.form = PageForm::kHtml5;
}
void Utf8(PageRequest& r) {
  r.choices.encoding = PageEncoding::kUtf8;
}
void Shop(PageRequest& r) {
  // The flag has to go with the rules: with it off, the round trip expects default rules back, and
  // the rules set on the next line would not be tested.
  r.choices.businessDays = true;
  r.choices.businessRules = sample::ShopRules();
}
// Half days, a clinic's words and a colour of its own: the comment's version 2.
void Clinic(PageRequest& r) {
  r.choices.businessDays = true;
  r.choices.businessRules = sample::ClinicRules();
}

// The two strings that end each case are fillRead and borderRead. Most cases leave both empty,
// which demands the box texts back exactly as they were typed.
INSTANTIATE_TEST_SUITE_P(
    Pages, RoundTripTest,
    testing::Values(
        RoundTripCase{{"ClassicShiftJisAsTheWindowStarts"}, [](PageRequest&) {}, "", ""},
        RoundTripCase{{"ClassicUtf8"}, Utf8, "", ""},
        RoundTripCase{{"Html5ShiftJis"}, Html5, "", ""},
        RoundTripCase{{"Html5Utf8"},
                      [](PageRequest& r) {
                        Html5(r);
                        Utf8(r);
                      },
                      "",
                      ""},
        RoundTripCase{{"CentreFullWidthFullWidthFill"},
                      [](PageRequest& r) {
                        r.alignIndex = 1;
                        r.fullWidth = true;
                        // This fill is already full width, so widening leaves it alone and
                        // fillRead can stay empty. The next case keeps the sample's half-width
                        // fill and has to name the widened one.
                        r.fillText = "＊";
                      },
                      "",
                      ""},
        RoundTripCase{{"HalfWidthFillOfAFullWidthPageReadsAsItShows"},
                      [](PageRequest& r) { r.fullWidth = true; },
                      "＊",
                      ""},
        RoundTripCase{{"RightMarkedMondayFirst"},
                      [](PageRequest& r) {
                        r.alignIndex = 2;
                        r.choices.markDays = true;
                        r.choices.mondayFirst = true;
                      },
                      "",
                      ""},
        RoundTripCase{{"Html5EraThreeMonthsIntoTheNextYear"},
                      [](PageRequest& r) {
                        Html5(r);
                        r.year = 2024;
                        r.month = 12;
                        // The heading is written from the box text and the calendar from the
                        // number, so the two are changed together. Three months from December 2024
                        // end in February 2025, which makes the reader carry on into a new year.
                        r.monthText = "12";
                        r.choices.eraHeading = true;
                        r.choices.monthCount = 3;
                      },
                      "",
                      ""},
        RoundTripCase{{"EraFirstYearUtf8"},
                      [](PageRequest& r) {
                        Utf8(r);
                        r.yearText = "2019";
                        // May 2019 is the first month of the Reiwa era, whose first year has a
                        // written form of its own in Japanese. The reader has to get 2019 back
                        // from such a heading.
                        r.year = 2019;
                        r.choices.eraHeading = true;
                      },
                      "",
                      ""},
        RoundTripCase{{"TwelveMonthsMarkedCentred"},
                      [](PageRequest& r) {
                        r.alignIndex = 1;
                        r.choices.markDays = true;
                        // Twelve months from May 2024 run to April 2025, so this page also crosses
                        // a year end, with its days marked.
                        r.choices.monthCount = 12;
                      },
                      "",
                      ""},
        RoundTripCase{{"Html5SixMonthsFullWidthMondayFirst"},
                      [](PageRequest& r) {
                        Html5(r);
                        r.fullWidth = true;
                        r.fillText = "－";
                        r.choices.mondayFirst = true;
                        r.choices.markDays = true;
                        r.choices.monthCount = 6;
                      },
                      "",
                      ""},
        RoundTripCase{{"ClassicMarkupInBorderAndFill"},
                      [](PageRequest& r) {
                        // Written unescaped, the quote and the ">" would end the border attribute
                        // and the tag. The text has to come back character for character.
                        r.borderText = "2\"><b>&";
                        // The fill looks like the end of a cell, a new cell and the start of a
                        // comment, and the reader may take it for none of them. The "&amp;" must
                        // come back as five characters: undoing the escapes twice would leave a
                        // single "&".
                        r.fillText = "</TD><TD>&amp;<!--";
                      },
                      "",
                      ""},
        RoundTripCase{{"Html5MarkupInTheFill"},
                      [](PageRequest& r) {
                        Html5(r);
                        // A plain number is used because an HTML5 page does not give back a border
                        // text that is no width, as a later case shows with "１".
                        r.borderText = "3";
                        r.fillText = "<&>\"</td>";
                      },
                      "",
                      ""},
        RoundTripCase{{"FullWidthBorderAndFill"},
                      [](PageRequest& r) {
                        // In the classic form the border attribute holds the text as it was typed,
                        // so a full-width digit survives there even though it is no ordinary
                        // number.
                        r.borderText = "１";
                        r.fillText = "■休";
                      },
                      "",
                      ""},
        RoundTripCase{{"Html5FullWidthBorderIsNoWidth"},
                      [](PageRequest& r) {
                        Html5(r);
                        // The same text in an HTML5 page comes back as "0", since it counts as no
                        // width there. The typed text is lost, but a border of "0" must still make
                        // the same bytes.
                        r.borderText = "１";
                      },
                      "",
                      "0"},
        RoundTripCase{{"EmptyFillAndBorder"},
                      [](PageRequest& r) {
                        // Empty boxes must come back empty and not be replaced by a default. The
                        // empty expectations mean "as written", which here is the empty text as
                        // well.
                        r.borderText.clear();
                        r.fillText.clear();
                      },
                      "",
                      ""},
        RoundTripCase{{"Html5EmptyFill"},
                      [](PageRequest& r) {
                        Html5(r);
                        r.fillText.clear();
                      },
                      "",
                      ""},
        RoundTripCase{{"Utf8FillShiftJisCannotHold"},
                      [](PageRequest& r) {
                        Utf8(r);
                        // This character lies beyond U+FFFF and takes four bytes in UTF-8. It
                        // needs the call to Utf8 above, as MakePage throws for characters that
                        // Shift_JIS cannot hold.
                        r.fillText = "\U0001F600";
                      },
                      "",
                      ""},
        RoundTripCase{{"ShopRulesClassic"}, Shop, "", ""},
        RoundTripCase{{"ClinicRulesClassic"}, Clinic, "", ""},
        RoundTripCase{{"ClinicRulesHtml5Utf8"},
                      [](PageRequest& r) {
                        Clinic(r);
                        Html5(r);
                        Utf8(r);
                      },
                      "",
                      ""},
        RoundTripCase{{"ShopRulesMarkedCentredFullWidth"},
                      [](PageRequest& r) {
                        // Full width widens the sample's fill here too, so the case expects "＊"
                        // although it never sets a fill.
                        Shop(r);
                        r.alignIndex = 1;
                        r.fullWidth = true;
                        r.choices.markDays = true;
                      },
                      "＊",
                      ""},
        RoundTripCase{{"ShopRulesHtml5Utf8ThreeMonthsFromDecember"},
                      [](PageRequest& r) {
                        Shop(r);
                        Html5(r);
                        Utf8(r);
                        r.year = 2024;
                        r.month = 12;
                        r.monthText = "12";
                        r.alignIndex = 2;
                        r.choices.markDays = true;
                        r.choices.monthCount = 3;
                      },
                      "",
                      ""},
        RoundTripCase{{"RulesWithMarkupInNamesAndNotesHtml5"},
                      [](PageRequest& r) {
                        using namespace std::chrono;
                        Html5(r);
                        r.choices.markDays = true;
                        r.choices.businessDays = true;
                        koyomi::BusinessRules& rules = r.choices.businessRules;
                        // The rule tables are indexed by c_encoding, which counts from Sunday as
                        // 0, so Monday is index 1 whether or not the page's weeks start on Monday.
                        rules.closedWeekdays[Monday.c_encoding()] = true;
                        rules.closedNthWeekdays[Monday.c_encoding()][0] = true;  // the box wins
                        // The rules travel in an HTML comment, which "-->" would end, so "--" and
                        // ">" are the awkward characters in a name. This one holds both, along
                        // with "<" and "&", and must come back unchanged.
                        rules.periods = {{May / 3, May / 6, "連休 <&> -- 休み"}};
                        // Quotes, an ampersand and a hyphen test the note in the same way. 20 May
                        // 2024 is itself a Monday, so the day is closed by the weekly rule as
                        // well, and its own entry must still be read back.
                        rules.singleDays[2024y / May / 20] = {koyomi::SingleDayKind::kClosed,
                                                              "\"A&B\"-棚卸し"};
                      },
                      "",
                      ""},
        RoundTripCase{{"ClassicSideBySideCentredThreeMonths"},
                      [](PageRequest& r) {
                        r.alignIndex = 1;
                        r.choices.monthCount = 3;
                        // The months sit next to each other in this layout, so the cells of one
                        // month are not one unbroken run in the page. All three months still have
                        // to be recognised from it.
                        r.choices.layout = page::MonthLayout::kHorizontal;
                      },
                      "",
                      ""},
        RoundTripCase{{"ClassicOneMonthSideBySide"},
                      [](PageRequest& r) { r.choices.layout = page::MonthLayout::kHorizontal; },
                      "",
                      ""},
        RoundTripCase{{"Html5SideBySideRightShopRulesTwoMonths"},
                      [](PageRequest& r) {
                        Shop(r);
                        Html5(r);
                        r.alignIndex = 2;
                        r.choices.markDays = true;
                        r.choices.monthCount = 2;
                        r.choices.layout = page::MonthLayout::kHorizontal;
                      },
                      "",
                      ""},
        RoundTripCase{{"ClassicSideBySideShopRulesUtf8SixMonths"},
                      [](PageRequest& r) {
                        Shop(r);
                        Utf8(r);
                        r.choices.monthCount = 6;
                        r.choices.layout = page::MonthLayout::kHorizontal;
                      },
                      "",
                      ""},
        RoundTripCase{{"YearBoxWithALeadingZero"},
                      [](PageRequest& r) {
                        // Only the texts change; year and month stay 2024 and 5. The reader must
                        // keep the zeros in "02024" and "05" as typed and still arrive at the same
                        // numbers.
                        r.yearText = "02024";
                        r.monthText = "05";
                      },
                      "",
                      ""}),
    CaseName());

// ---- a rules comment edited by hand ----

// A page and a comment's lines put in place of its own (or after a page that
// has none), and a date whose status the comment decides.
struct EditedCommentCase : NamedCase {
  std::function<void(PageRequest&)> change;
  // Written in UTF-8 here whatever the page's encoding; the test converts it before it is added to
  // the page. It includes its own opening, closing and line ends.
  std::string comment;
  // A date on which the edited comment gives a status that can be told apart, so the test checks
  // what the rules mean as well as how they were parsed.
  std::chrono::year_month_day date;
  koyomi::DayKind kind;
};

class EditedCommentTest : public testing::TestWithParam<EditedCommentCase> {};

TEST_P(EditedCommentTest, TakesTheRulesFromTheCommentAlone) {
  const EditedCommentCase& c = GetParam();
  PageRequest written = sample::May2024();
  c.change(written);
  std::string bytes = page::MakePage(written);
  // The first "<!--" is taken as the start of the rules comment, which works because these cases
  // leave the sample's fill alone. A page made without rules has none, and the new comment is then
  // simply appended.
  const std::size_t comment = bytes.find("<!--");
  // Everything from there to the end goes, not just the old comment, which relies on the comment
  // being the last thing in the page.
  if (comment != std::string::npos) bytes.erase(comment);
  // The comment has to be in the encoding of the page it joins. UTF-8 bytes added to a Shift_JIS
  // page would be read as other characters.
  bytes +=
      written.choices.encoding == PageEncoding::kUtf8 ? c.comment : page::EncodeShiftJis(c.comment);
  const PageRequest read = Read(bytes);
  // This holds even for the page that was made without business days: adding the comment is enough
  // to turn them on.
  EXPECT_TRUE(read.choices.businessDays);
  // Marking and form belong to the page itself, so changing the comment must leave them alone.
  EXPECT_EQ(read.choices.markDays, written.choices.markDays);
  EXPECT_EQ(read.choices.form, written.choices.form);
  // The expected rules come from the comment's own text, not from the request the page was made
  // with. Rules left over from the request would therefore show up as a difference.
  EXPECT_EQ(read.choices.businessRules, sample::RulesOfComment(c.comment));
  EXPECT_EQ(koyomi::StatusOf(read.choices.businessRules, c.date).kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Comments, EditedCommentTest,
    testing::Values(
        EditedCommentCase{{"ASingleDayAdded"},
                          [](PageRequest& r) {
                            // The comment closes 20 May 2024 by a dated line. That day is a
                            // Monday, outside the Wednesdays, Sundays and Tuesdays the comment
                            // also closes, so only the added line can make it a special closing.
                            Shop(r);
                            r.choices.markDays = true;
                          },
                          "<!-- makesorvane 営業日 1\r\n定休日: 水 日\r\n第n定休日: 第2火 第4火\r\n"
                          "祝日: 休み\r\n休業期間: 12/29-1/3 年末年始休業\r\n"
                          "臨時休業: 2024-05-10 棚卸し\r\n臨時休業: 2024-05-20 研修\r\n"
                          "臨時営業: 2024-05-26\r\n-->\r\n",
                          std::chrono::year{2024} / 5 / 20,
                          koyomi::DayKind::kSpecialClosing},
        EditedCommentCase{{"WeeklyClosingChangedInHtml5Utf8"},
                          [](PageRequest& r) {
                            // 16 May 2024 is a Thursday, the one weekday the new comment closes.
                            // The weekly closings of the shop's rules must be gone, not merged
                            // with it.
                            Shop(r);
                            Html5(r);
                            Utf8(r);
                          },
                          "<!-- makesorvane 営業日 1\r\n定休日: 木\r\n祝日: 営業\r\n-->\r\n",
                          std::chrono::year{2024} / 5 / 16,
                          koyomi::DayKind::kWeeklyClosing},
        EditedCommentCase{{"AddedToAPageOfOld"},
                          [](PageRequest&) {},
                          "<!-- makesorvane 営業日 1\r\n定休日: 月\r\n祝日: 休み\r\n-->\r\n",
                          std::chrono::year{2024} / 5 / 13,
                          koyomi::DayKind::kWeeklyClosing}),
    CaseName());

// ---- a page edited by hand where it changes nothing ----

// What an editor may do to a page without changing what it means: each edit of
// the bytes of the page `change` makes still reads as that page.
struct HandEditCase : NamedCase {
  std::function<void(PageRequest&)> change;
  // Takes the whole page as bytes and returns the edited page. It works on a copy, so the test
  // still has the unedited bytes to compare with.
  std::function<std::string(std::string)> edit;
};

class HandEditTest : public testing::TestWithParam<HandEditCase> {};

TEST_P(HandEditTest, ReadsAsThePageItWas) {
  PageRequest written = sample::May2024();
  GetParam().change(written);
  const std::string bytes = page::MakePage(written);
  const PageRequest read = Read(GetParam().edit(bytes));
  EXPECT_EQ(read.choices.businessRules, written.choices.businessDays
                                            ? koyomi::Normalized(written.choices.businessRules)
                                            : koyomi::BusinessRules{});
  // A byte order mark does not settle the encoding: one case puts the UTF-8 mark before a
  // Shift_JIS page, which must still be read as Shift_JIS.
  EXPECT_EQ(read.choices.encoding, written.choices.encoding);
  // The edit must leave no trace in the request, so the page made from it equals the one before
  // the edit, without the added blanks, line feeds or mark.
  EXPECT_EQ(page::MakePage(read), bytes) << "the next write gives the page as it was made";
}

// `bytes` with `edit` applied to each line of its comment (from "<!--" on).
std::string EachCommentLine(const std::string& bytes,
                            const std::function<std::string(const std::string&)>& edit) {
  // If there is no comment, the expectation records the failure and the function goes on: the
  // whole page is copied, the loop finds no line end, and the page is returned unedited.
  const std::size_t start = bytes.find("<!--");
  EXPECT_NE(start, std::string::npos);
  std::string out = bytes.substr(0, start);
  // Each line is passed on without its "\r\n", so the edit has to supply the line end it wants.
  // Text after the last "\r\n" would be dropped, so the comment has to end with one.
  for (std::size_t at = start, end; (end = bytes.find("\r\n", at)) != std::string::npos;
       at = end + 2) {
    out += edit(bytes.substr(at, end - at));
  }
  return out;
}

// Declared ahead of its definition because a case in the table below calls it.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

INSTANTIATE_TEST_SUITE_P(
    Edits, HandEditTest,
    testing::Values(
        HandEditCase{{"ByteOrderMarkBeforeAUtf8Page"},
                     [](PageRequest& r) {
                       Shop(r);
                       Utf8(r);
                     },
                     [](std::string b) { return "\xEF\xBB\xBF" + b; }},
        HandEditCase{{"ByteOrderMarkBeforeAPageOfOld"},
                     [](PageRequest&) {},
                     [](std::string b) { return "\xEF\xBB\xBF" + b; }},
        HandEditCase{
            {"LastLineEndRemoved"}, Shop, [](std::string b) { return b.substr(0, b.size() - 2); }},
        HandEditCase{{"LastLineEndOfAPageWithoutRulesRemoved"},
                     Html5,
                     [](std::string b) { return b.substr(0, b.size() - 2); }},
        HandEditCase{{"CommentInLineFeeds"},
                     Shop,
                     [](std::string b) {
                       // Only the comment may lose its carriage returns. The same change made to
                       // the whole page is refused, as the LineFeedsOnly case shows.
                       return EachCommentLine(b, [](const std::string& l) { return l + "\n"; });
                     }},
        HandEditCase{{"CommentIndentedLastLineEndRemoved"},
                     [](PageRequest& r) {
                       Shop(r);
                       Html5(r);
                     },
                     [](std::string b) {
                       const std::string edited = EachCommentLine(
                           b, [](const std::string& l) { return "  \t" + l + "\r\n"; });
                       // Cuts the final "\r\n" off again, so the file ends in "-->" with nothing
                       // behind it while that line is still indented by spaces and a tab.
                       return edited.substr(0, edited.size() - 2);
                     }},
        HandEditCase{{"BlankLinesBeforeTheComment"},
                     Shop,
                     [](std::string b) { return Replaced(b, "<!--", "\r\n  \r\n\r\n<!--"); }},
        HandEditCase{{"BlankLinesAfterAPageOfOld"},
                     [](PageRequest& r) { r.alignIndex = 1; },
                     [](std::string b) { return b + "\r\n \r\n"; }},
        HandEditCase{{"SpacesAfterTheValues"},
                     Shop,
                     [](std::string b) {
                       // Blanks at the end of a line are not part of its value. Were they kept,
                       // they would end up in names and notes, and the rules would no longer
                       // match.
                       return EachCommentLine(b, [](const std::string& l) { return l + "  \r\n"; });
                     }}),
    CaseName());

// ---- refused ----

std::string May2024Page() {
  return page::MakePage(sample::May2024());
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced. On a page of several months a heading or cell text can
  // occur again further down, and the later ones stay as they are.
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // Text that was not found is returned unchanged, since replace would throw out_of_range for
  // npos. The expectation above has already failed the test by then and says what was missing.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// For cases whose comment holds characters that must reach the reader as UTF-8: the comment can be
// appended to this page without conversion.
std::string Utf8Page() {
  PageRequest request = sample::May2024();
  Utf8(request);
  return page::MakePage(request);
}

// MakePage does not limit the length of the fill, which is what lets a test build a page whose
// fill only the reader refuses.
std::string PageWithFill(const std::string& fill) {
  PageRequest request = sample::May2024();
  request.fillText = fill;
  return page::MakePage(request);
}

// The line (from 1) of the first month's last cell, which holds the fill.
std::size_t LastFillLine() {
  const std::string page = May2024Page();
  const std::size_t end = page.find("</TABLE>");
  return static_cast<std::size_t>(
             std::count(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(end), '\n')) -
         2 + 1;
}

std::string WithComment(std::string_view lines) {
  return May2024Page() + page::EncodeShiftJis(lines);
}

// The general refusal, used where the page as a whole does not match what would be written and no
// single line is blamed.
const std::string kNotAPage = std::string("「") + std::string(kFileName) +
                              "」は Make Sorvane が書き出したページではないか、書き出した後に"
                              "書き換えられています。設定を読み取れません。";

struct RefusedCase : NamedCase {
  // A function and not a string, so the page is made when the test runs and an exception from
  // making it counts against that case alone.
  std::function<std::string()> bytes;
  std::string message;
};

class RefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTest, GivesItsMessageNamingTheFile) {
  try {
    (void)Read(GetParam().bytes());
    ADD_FAILURE() << "read";
  } catch (const PageReadError& error) {
    // The whole message is compared, so the wording, the line numbers and the file name are all
    // fixed by these cases. An exception of another type is not caught here and fails the test.
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedTest,
    testing::Values(
        RefusedCase{{"Empty"},
                    [] { return std::string(); },
                    "「C:\\site\\5月.htm」は空のファイルです。ページを選んでください。"},
        RefusedCase{{"LargerThanAnyPage"},
                    [] { return May2024Page() + std::string(page::kLargestPage, ' '); },
                    "「C:\\site\\5月.htm」は 1 MiB より大きく、ページではありません。"},
        RefusedCase{{"BinaryData"},
                    [] { return std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16); },
                    "「C:\\site\\5月.htm」はテキストではありません（バイナリ データです）。"},
        RefusedCase{{"HandWritten"},
                    [] {
                      // A tidy table with the same kind of heading is still refused: looking like
                      // a calendar is not enough, the page has to be one that would be written as
                      // it stands.
                      return page::EncodeShiftJis(
                          "<P align=\"left\">2024年 5月</P>\r\n\r\n<TABLE border=\"1\">\r\n"
                          "  <TR>\r\n    <TD align=\"center\">1</TD>\r\n  </TR>\r\n</TABLE>\r\n");
                    },
                    kNotAPage},
        RefusedCase{{"ACellChanged"},
                    [] {
                      // The added character is given as Shift_JIS bytes because the page is
                      // already encoded. The file remains valid text, so it is the changed cell
                      // that gets it refused.
                      return Replaced(May2024Page(), "<TD align=\"center\">15</TD>",
                                      "<TD align=\"center\">15 \x92\xe8</TD>");
                    },
                    kNotAPage},
        RefusedCase{{"HeadingOfAnotherMonth"},
                    [] { return Replaced(May2024Page(), " 5\x8C\x8E", " 6\x8C\x8E"); },
                    kNotAPage},
        RefusedCase{{"LineFeedsOnly"},
                    [] {
                      std::string page = May2024Page();
                      // Every line of the page loses its carriage return, including those of the
                      // table, where the line ends have to be exactly as written.
                      std::erase(page, '\r');
                      return page;
                    },
                    kNotAPage},
        RefusedCase{{"AMonthCountTheMenuHasNot"},
                    [] {
                      PageRequest request = sample::May2024();
                      // MakePage writes four months without complaint, so the refusal has to come
                      // from the reader. The request it would give could not be shown in the menu.
                      request.choices.monthCount = 4;
                      return page::MakePage(request);
                    },
                    kNotAPage},
        RefusedCase{{"ACellOfARulesPageChanged"},
                    [] {
                      PageRequest request = sample::May2024();
                      Shop(request);
                      // The page then shows 31 twice and 30 not at all. Rules in the comment do
                      // not loosen the check of the cells.
                      return Replaced(page::MakePage(request), "center\">30<", "center\">31<");
                    },
                    kNotAPage},
        RefusedCase{{"TextAfterTheTable"},
                    [] { return May2024Page() + "<P>\x95\xbd\x93\xfa</P>\r\n"; },
                    kNotAPage},
        RefusedCase{{"CommentWithAnUnknownKey"},
                    [] {
                      return WithComment(
                          "<!-- makesorvane 営業日 1\r\n定休日: 水\r\n祝日: 休み\r\n"
                          "開店: 10時\r\n-->\r\n");
                    },
                    "「C:\\site\\5月.htm」の営業日の注記を読めません（ファイルの72行目）。"
                    "営業日の注記の4行目: 「開店」という項目はありません。"},
        RefusedCase{{"CommentWithABadDate"},
                    [] {
                      // 2024 is a leap year, so February ends on the 29th and the 30th does not
                      // exist. The date is refused as typed, not moved on to 1 March.
                      return WithComment(
                          "<!-- makesorvane 営業日 1\r\n祝日: 営業\r\n臨時休業: 2024-02-30\r\n"
                          "-->\r\n");
                    },
                    "「C:\\site\\5月.htm」の営業日の注記を読めません（ファイルの71行目）。"
                    "営業日の注記の3行目: 「2024-02-30」という日はありません。"},
        RefusedCase{{"CommentNeverClosed"},
                    [] { return WithComment("<!-- makesorvane 営業日 1\r\n祝日: 営業\r\n"); },
                    "「C:\\site\\5月.htm」の営業日の注記を読めません。営業日の注記が「-->」で"
                    "終わっていません。"},
        RefusedCase{{"HolidaysTwice"},
                    [] {
                      return WithComment(
                          "<!-- makesorvane 営業日 1\r\n祝日: 休み\r\n定休日: 水\r\n"
                          "祝日: 営業\r\n-->\r\n");
                    },
                    "「C:\\site\\5月.htm」の営業日の注記を読めません（ファイルの72行目）。"
                    "営業日の注記の4行目: 「祝日」が二度書かれています。"},
        RefusedCase{{"PeriodNamedBySpacesAlone"},
                    [] {
                      // Blanks at the end of a line are dropped, so nothing is left as the name
                      // once they are gone, and a period needs a name.
                      return WithComment(
                          "<!-- makesorvane 営業日 1\r\n祝日: 営業\r\n休業期間: 8/13-8/16   "
                          "\r\n-->\r\n");
                    },
                    "「C:\\site\\5月.htm」の営業日の注記を読めません（ファイルの71行目）。"
                    "営業日の注記の3行目: 休業期間の名前がありません。"},
        RefusedCase{
            {"ByteShiftJisCannotReadInANote"},
            [] {
              // The text on either side is encoded first and the bad byte put between the pieces,
              // so it reaches the reader exactly as given.
              return May2024Page() +
                     page::EncodeShiftJis(
                         "<!-- makesorvane 営業日 1\r\n祝日: 営業\r\n臨時休業: 2024-05-10 棚") +
                     "\x80" + page::EncodeShiftJis("卸し\r\n-->\r\n");
            },
            "「C:\\site\\5月.htm」の営業日の注記を読めません（ファイルの71行目）。"
            "Shift_JIS として読めないバイトがあります。"},
        RefusedCase{
            {"ControlCharacterInAShiftJisNote"},
            [] {
              // The control character decodes without trouble but could not be written out again,
              // so the reader refuses it here and gives its line and code point.
              return WithComment(
                  "<!-- makesorvane 営業日 1\r\n祝日: 営業\r\n臨時休業: 2024-05-10 棚\x01卸し"
                  "\r\n-->\r\n");
            },
            "「C:\\site\\5月.htm」の営業日の注記を読めません（ファイルの71行目）。"
            "この行の制御文字 U+0001 はページに書き出せません。消してください。"},
        RefusedCase{{"NoncharacterInAUtf8PeriodName"},
                    [] {
                      return Utf8Page() +
                             "<!-- makesorvane 営業日 1\r\n祝日: 営業\r\n休業期間: 8/13 夏\uFDD0休"
                             "\r\n-->\r\n";
                    },
                    "「C:\\site\\5月.htm」の営業日の注記を読めません（ファイルの71行目）。"
                    "この行の U+FDD0 は文字ではないので、ページに書き出せません。消してください。"},
        RefusedCase{{"LastNoncharacterOfThePlaneInAUtf8Note"},
                    [] {
                      return Utf8Page() +
                             "<!-- makesorvane 営業日 1\r\n祝日: 営業\r\n\r\n"
                             "臨時休業: 2024-05-10 \uFFFF\r\n-->\r\n";
                    },
                    "「C:\\site\\5月.htm」の営業日の注記を読めません（ファイルの72行目）。"
                    "この行の U+FFFF は文字ではないので、ページに書き出せません。消してください。"},
        RefusedCase{{"LineOfAMegabyteQuotedCut"},
                    [] {
                      // The 10000 bytes left over make room for the page and the rest of the
                      // comment, so the file stays within the limit and the bad line is what gets
                      // refused. The message quotes only the first kLongestQuote characters,
                      // followed by "…".
                      return WithComment("<!-- makesorvane 営業日 1\r\n" +
                                         std::string(page::kLargestPage - 10000, 'x') +
                                         "\r\n-->\r\n");
                    },
                    "「C:\\site\\5月.htm」の営業日の注記を読めません（ファイルの70行目）。"
                    "営業日の注記の2行目: 「" +
                        std::string(koyomi::kLongestQuote, 'x') +
                        "…」が読めません（「項目: 値」の形ではありません）。"},
        RefusedCase{{"HeadingYearPast9999"},
                    [] { return Replaced(May2024Page(), ">2024\x94\x4E", ">10000\x94\x4E"); },
                    "「C:\\site\\5月.htm」の1行目: 見出しの年 10000 から 1か月は、1～9999年に"
                    "収まりません。"},
        RefusedCase{{"TwelveMonthsPast9999"},
                    [] {
                      PageRequest request = sample::May2024();
                      request.yearText = "9999";
                      request.year = 9999;
                      request.choices.monthCount = 12;
                      // the page of 12 months from 9999年 1月, its heading changed to 5月
                      request.month = 1;
                      request.monthText = "1";
                      const std::string bytes = page::MakePage(request);
                      // MakePage throws for twelve months from May 9999, which would end in April
                      // 10000, so the page is made from January and its first heading changed
                      // afterwards. The reader has to refuse the range from the heading and the
                      // count of months.
                      return Replaced(bytes, "9999\x94\x4E 1\x8C\x8E", "9999\x94\x4E 5\x8C\x8E");
                    },
                    "「C:\\site\\5月.htm」の1行目: 見出しの年 9999 から 12か月は、1～9999年に"
                    "収まりません。"},
        RefusedCase{{"FillLongerThanTheBoxHolds"},
                    [] { return PageWithFill(std::string(page::kMaxFillLength + 1, 'x')); },
                    "「C:\\site\\5月.htm」の" + std::to_string(LastFillLine()) +
                        "行目: 充填文字が 65文字あります。充填文字は 64文字までです。"}),
    CaseName());

TEST(FillLengthTest, AFillAsLongAsTheBoxHoldsIsRead) {
  // 63 letters and one hiragana make 64 characters but 66 bytes in UTF-8 and 65 in Shift_JIS. The
  // limit therefore has to count characters, and the last one it allows must be read.
  const std::string fill(page::kMaxFillLength - 1, 'x');
  EXPECT_EQ(Read(PageWithFill(fill + "\u3042")).fillText, fill + "\u3042");
}

}  // namespace
