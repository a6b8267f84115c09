// The menu bar's commands through the real window: the 書式 choices in the
// written page, Ctrl+S, copy, preview and the notice after a write.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "OpenCommand.h"
#include "controls/RadioGroup.h"
#include "controls/TCalendar.h"
#include "controls/WriteNotice.h"
#include "dialogs/TSaveDialog.h"
#include "drawing/PageView.h"
#include "drawing/PreviewWindow.h"
#include "page/MakePage.h"
#include "page/PageModel.h"
#include "page/encoding/ShiftJis.h"
#include "runtime/WeekdayNames.h"

namespace {

// The 月数 entry for `count` months.
QAction* Months(const TfrmMain& window, int count) {
  // Each action of the group carries its month count in data(), so the search does not depend on
  // the menu's texts. A count the menu lacks gives null, and callers use the result unchecked:
  // pass 1, 2, 3, 6 or 12.
  for (QAction* action : window.monthCountGroup->actions()) {
    if (action->data().toInt() == count) return action;
  }
  return nullptr;
}

class MenuCommandTest : public MainWindowFixture {
 protected:
  // A submenu is listed by the action that opens it, so "月数(&N)" stands among the plain entries.
  // Separators are left out, and moving one breaks no expected list.
  static QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts << action->text();
    }
    return texts;
  }

  // Shortcuts and Alt mnemonics work in the active window, so tests that send keys to the window
  // itself call this first. The ASSERT leaves this helper, not the calling test.
  void Activate() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
};

TEST_F(MenuCommandTest, MenuBarHoldsFileFormatAndAbout) {
  const QList<QAction*> bar = window_->mnMain->actions();
  ASSERT_EQ(bar.size(), 3);
  EXPECT_EQ(bar[0]->menu(), window_->fileMenu);
  EXPECT_EQ(bar[1]->menu(), window_->formatMenu);
  EXPECT_EQ(bar[2], window_->About1);
  EXPECT_EQ(window_->fileMenu->title(), "ファイル(&F)");
  EXPECT_EQ(window_->formatMenu->title(), "書式(&O)");
  EXPECT_EQ(Texts(window_->fileMenu),
            QStringList({"開く(&O)...", "貼り付けたページから読む(&R)", "書き出し(&W)...",
                         "ページをコピー(&C)", "プレビュー(&V)", "印刷(&P)...",
                         "画像として書き出し(PNG)(&I)...", "画像をコピー(&M)",
                         "お知らせ文をコピー(&T)", "Googleビジネスプロフィール用の日付をコピー(&G)",
                         "カレンダーファイルとして書き出し(.ics)(&L)...", "終了(&X)"}));
  EXPECT_EQ(window_->openCommand->openAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(window_->writeAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_EQ(window_->copyPageAction->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  EXPECT_EQ(window_->printAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(Texts(window_->formatMenu),
            QStringList({"土日・祝日に色(&C)", "月曜始まり(&M)", "和暦(&J)", "月数(&N)",
                         "並べ方(&L)", "形式(&K)", "文字コード(&E)", "営業日(&B)..."}));
  EXPECT_EQ(Texts(window_->layoutMenu), QStringList({"縦に(&V)", "横に(&H)"}));
  EXPECT_EQ(Texts(window_->formMenu), QStringList({"従来の HTML(&C)", "HTML5(&5)"}));
  EXPECT_EQ(Texts(window_->encodingMenu), QStringList({"Shift_JIS(&S)", "UTF-8(&U)"}));
  EXPECT_EQ(Texts(window_->monthCountMenu),
            QStringList({"1か月(&1)", "2か月(&2)", "3か月(&3)", "6か月(&6)", "12か月(&Y)"}));
}

TEST_F(MenuCommandTest, ChoicesStartOffAndMonthCountsAreExclusive) {
  for (QAction* choice :
       {window_->markDaysAction, window_->mondayFirstAction, window_->eraAction}) {
    EXPECT_TRUE(choice->isCheckable());
    EXPECT_FALSE(choice->isChecked()) << choice->text().toStdString();
  }
  EXPECT_TRUE(Months(*window_, 1)->isChecked());
  EXPECT_TRUE(window_->verticalAction->isChecked());
  // No layout or month entry is switched off by hand: choosing one must clear the other in its
  // group.
  window_->horizontalAction->trigger();
  EXPECT_FALSE(window_->verticalAction->isChecked()) << "縦に and 横に are one choice";
  Months(*window_, 6)->trigger();
  EXPECT_TRUE(Months(*window_, 6)->isChecked());
  EXPECT_FALSE(Months(*window_, 1)->isChecked());
  window_->eraAction->trigger();
  // The old window is left with six months, side by side and the era on, so a setting carried over
  // to the next window would fail one of the checks below.
  RecreateWindow(kToday);
  EXPECT_FALSE(window_->eraAction->isChecked()) << "a new run starts with every choice off";
  EXPECT_TRUE(Months(*window_, 1)->isChecked());
  EXPECT_TRUE(window_->verticalAction->isChecked());
}

struct ChoiceCase : NamedCase {
  void (*choose)(TfrmMain& window);  // what the user picks in the 書式 menu
  page::PageChoices expected;
};

class FormatChoiceTest : public MenuCommandTest, public testing::WithParamInterface<ChoiceCase> {};

// Follows a menu choice all the way to the bytes on disk: the row acts on the menu,
// WriteThroughWindow() saves a page, and the file must equal what MakePage() gives for the same
// choices.
TEST_P(FormatChoiceTest, WrittenPageFollowsTheMenu) {
  GetParam().choose(*window_);
  const std::string written = WriteThroughWindow();
  page::PageRequest request = DefaultRequest(page::PageEncoding::kShiftJis);
  // Replaces the whole set of choices, the form given by DefaultRequest() included; fields that a
  // row does not name have PageChoices' defaults.
  request.choices = GetParam().expected;
  EXPECT_EQ(written, page::MakePage(request));
  // The choice holds for the next page too.
  EXPECT_EQ(WriteThroughWindow(), written);
}

// The first row touches nothing and so pins the page that the other rows depart from. The last two
// rows combine choices, since two that work alone may still clash in one page.
INSTANTIATE_TEST_SUITE_P(
    Choices, FormatChoiceTest,
    testing::Values(
        ChoiceCase{{"NoneIsTheClassicPage"}, [](TfrmMain&) {}, {}},
        ChoiceCase{
            {"MarkedDays"}, [](TfrmMain& w) { w.markDaysAction->trigger(); }, {.markDays = true}},
        ChoiceCase{{"MondayFirst"},
                   [](TfrmMain& w) { w.mondayFirstAction->trigger(); },
                   {.mondayFirst = true}},
        ChoiceCase{
            {"EraHeading"}, [](TfrmMain& w) { w.eraAction->trigger(); }, {.eraHeading = true}},
        ChoiceCase{
            {"TwelveMonths"}, [](TfrmMain& w) { Months(w, 12)->trigger(); }, {.monthCount = 12}},
        ChoiceCase{{"ThreeMonthsSideBySide"},
                   [](TfrmMain& w) {
                     Months(w, 3)->trigger();
                     w.horizontalAction->trigger();
                   },
                   {.monthCount = 3, .layout = page::MonthLayout::kHorizontal}},
        ChoiceCase{{"AllTogether"},
                   [](TfrmMain& w) {
                     w.markDaysAction->trigger();
                     w.mondayFirstAction->trigger();
                     w.eraAction->trigger();
                     Months(w, 2)->trigger();
                   },
                   {.markDays = true, .mondayFirst = true, .eraHeading = true, .monthCount = 2}}),
    CaseName());

// Holds literal lines of the page. A comparison with MakePage(), as in the suite above, still
// passes when MakePage() itself is wrong; a search for these lines does not.
struct ContentCase : NamedCase {
  void (*choose)(TfrmMain& window);
  std::vector<const char*> shown;  // lines the written page holds (UTF-8, decoded)
};

class ChoiceContentTest : public MenuCommandTest,
                          public testing::WithParamInterface<ContentCase> {};

TEST_P(ChoiceContentTest, WrittenPageShowsTheChoice) {
  GetParam().choose(*window_);
  // The default encoding is Shift_JIS, so the bytes are turned into UTF-8 before the literals are
  // looked for. Each line may stand anywhere; their order is not checked.
  const std::string page = page::DecodeShiftJis(WriteThroughWindow());
  for (const char* line : GetParam().shown) {
    EXPECT_NE(page.find(line), std::string::npos) << line;
  }
}

// Worked out for May 2024. The era year is 2024 - 2018 = 6. The 3rd is a holiday; the 5th, a
// holiday too, falls on a Sunday, so Monday the 6th is its substitute; the 11th and 12th are a
// plain Saturday and Sunday. The 1st is a Wednesday, so with Monday first two filler cells, for
// Monday and Tuesday, come before the 1.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChoiceContentTest,
    testing::Values(
        ContentCase{{"EraHeading"},
                    [](TfrmMain& w) { w.eraAction->trigger(); },
                    {"<P align=\"left\">令和6年 5月</P>\r\n"}},
        ContentCase{{"MarkedDays"},
                    [](TfrmMain& w) { w.markDaysAction->trigger(); },
                    {"<TD align=\"center\" class=\"holiday\" style=\"color:#C00000\" "
                     "title=\"憲法記念日\">3</TD>",
                     "<TD align=\"center\" class=\"holiday\" style=\"color:#C00000\" "
                     "title=\"振替休日\">6</TD>",
                     "<TD align=\"center\" class=\"sat\" style=\"color:#0033CC\">11</TD>",
                     "<TD align=\"center\" class=\"sun\" style=\"color:#C00000\">12</TD>"}},
        ContentCase{{"MondayFirst"},
                    [](TfrmMain& w) { w.mondayFirstAction->trigger(); },
                    {"  <TR>\r\n    <TD align=\"center\">月</TD>\r\n",
                     "    <TD align=\"center\">日</TD>\r\n  </TR>\r\n  <TR>\r\n"
                     "    <TD align=\"center\">*</TD>\r\n    <TD align=\"center\">*</TD>\r\n"
                     "    <TD align=\"center\">1</TD>\r\n"}}),
    CaseName());

// November plus two more months crosses the year's end, so the third heading must read 2025年 1月
// and not a 13th month.
TEST_F(MenuCommandTest, ThreeMonthsFromNovemberWriteThreeTables) {
  TypeOver(window_->edMonth, QStringLiteral("11"));
  Months(*window_, 3)->trigger();
  const std::string page = page::DecodeShiftJis(WriteThroughWindow());
  std::vector<std::string> headings;
  // Cuts out each heading from "<P " to its line end. The next search starts at at + 1, since
  // starting at the same place would find the same heading for ever.
  for (std::size_t at = page.find("<P "); at != std::string::npos; at = page.find("<P ", at + 1)) {
    headings.push_back(page.substr(at, page.find("\r\n", at) - at));
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"<P align=\"left\">2024年 11月</P>",
                                                "<P align=\"left\">2024年 12月</P>",
                                                "<P align=\"left\">2025年 1月</P>"}));
  std::size_t tables = 0;
  // A closing tag begins "</TABLE", which the search text does not match, so each table counts
  // once.
  for (std::size_t at = page.find("<TABLE"); at != std::string::npos;
       at = page.find("<TABLE", at + 1)) {
    ++tables;
  }
  EXPECT_EQ(tables, 3u);
}

// 形式 and 文字コード in 書式 reach the file and hold for the run; copy and the
// preview take 形式, and stay Unicode whatever 文字コード says.
TEST_F(MenuCommandTest, FormAndEncodingInTheMenuReachTheFileForTheRestOfTheRun) {
  // Gives the object name of the group's checked entry, the same name by which the test finds the
  // entries below. It relies on one entry being checked, as checkedAction() is null otherwise.
  const auto checked = [](const QActionGroup* group) {
    return group->checkedAction()->objectName();
  };
  EXPECT_EQ(checked(window_->formGroup), "FormClassic");
  EXPECT_EQ(checked(window_->encodingGroup), "EncodingShiftJis");
  EXPECT_EQ(WriteThroughWindow(), page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis)))
      << "the classic page in Shift_JIS, as always";

  // Opened before the choices change, so the model check below shows that an open preview follows
  // the menu.
  window_->previewAction->trigger();
  window_->findChild<QAction*>(QStringLiteral("FormHtml5"))->trigger();
  window_->findChild<QAction*>(QStringLiteral("EncodingUtf8"))->trigger();
  const page::PageRequest html5 = DefaultRequest(page::PageEncoding::kUtf8, page::PageForm::kHtml5);
  EXPECT_EQ(window_->previewWindow->pageView->Model(), page::PageModelOf(html5));
  QGuiApplication::clipboard()->clear();
  window_->copyPageAction->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(),
            QString::fromStdString(page::MakePage(html5)));
  EXPECT_EQ(WriteThroughWindow(), page::MakePage(html5));
  EXPECT_EQ(WriteThroughWindow(), page::MakePage(html5)) << "the choices hold";

  // Switching the encoding back leaves HTML5 chosen: the two groups are independent.
  window_->findChild<QAction*>(QStringLiteral("EncodingShiftJis"))->trigger();
  EXPECT_EQ(WriteThroughWindow(),
            page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis, page::PageForm::kHtml5)));
  // The copy expected here equals the one already made above, so without clearing, a copy command
  // that did nothing would pass.
  QGuiApplication::clipboard()->clear();
  window_->copyPageAction->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(),
            QString::fromStdString(page::MakePage(html5)))
      << "the clipboard is Unicode";

  RecreateWindow(kToday);
  EXPECT_EQ(checked(window_->formGroup), "FormClassic");
  EXPECT_EQ(checked(window_->encodingGroup), "EncodingShiftJis");
  EXPECT_EQ(WriteThroughWindow(), page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis)))
      << "a new run starts with the classic page in Shift_JIS";
}

// 書式 by Alt+O, a submenu by its letter, an entry by its letter.
struct MenuKeysCase : NamedCase {
  // Letters as they stand after the ampersand in the menu texts: E opens 文字コード(&E) and U picks
  // UTF-8(&U).
  Qt::Key submenu, entry;
  page::PageForm form;
  page::PageEncoding encoding;
  bool overUtf8Page;  // written over an existing UTF-8 page, not to a new name
};

class MenuKeysTest : public MenuCommandTest, public testing::WithParamInterface<MenuKeysCase> {};

TEST_P(MenuKeysTest, PickTheChoiceThatReachesTheFile) {
  const MenuKeysCase& c = GetParam();
  Activate();
  QTest::keyClick(window_.get(), Qt::Key_O, Qt::AltModifier);
  // A popup takes keys once it is up, so each step waits for its menu before the next key is sent.
  ASSERT_TRUE(QTest::qWaitFor([this] { return window_->formatMenu->isVisible(); }));
  QTest::keyClick(window_->formatMenu, c.submenu);
  // Any submenu key other than E is taken to mean 形式; a row for a third submenu needs its own case
  // here.
  QMenu* submenu = c.submenu == Qt::Key_E ? window_->encodingMenu : window_->formMenu;
  ASSERT_TRUE(QTest::qWaitFor([submenu] { return submenu->isVisible(); }));
  QTest::keyClick(submenu, c.entry);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->formatMenu->isVisible(); }));
  const QString path = PathFor(QStringLiteral("keys.htm"));
  // The old page's encoding must not decide the new one's: with Shift_JIS picked, the UTF-8 file
  // is replaced by a Shift_JIS page. WriteTo() answers the overwrite question with Yes by default.
  if (c.overUtf8Page) MakeFile(path, "<P align=\"left\">2023年 1月</P>\r\n");
  WriteTo(path);
  EXPECT_EQ(ReadFile(path), page::MakePage(DefaultRequest(c.encoding, c.form)));
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeysTest,
                         testing::Values(MenuKeysCase{{"Utf8"},
                                                      Qt::Key_E,
                                                      Qt::Key_U,
                                                      page::PageForm::kClassic,
                                                      page::PageEncoding::kUtf8,
                                                      false},
                                         MenuKeysCase{{"ShiftJisOverAUtf8Page"},
                                                      Qt::Key_E,
                                                      Qt::Key_S,
                                                      page::PageForm::kClassic,
                                                      page::PageEncoding::kShiftJis,
                                                      true},
                                         MenuKeysCase{{"Html5"},
                                                      Qt::Key_K,
                                                      Qt::Key_5,
                                                      page::PageForm::kHtml5,
                                                      page::PageEncoding::kShiftJis,
                                                      false}),
                         CaseName());

TEST_F(MenuCommandTest, Utf8PageHoldsWhatShiftJisCannot) {
  window_->cbFilling->setEditText(QStringLiteral("♡"));
  window_->findChild<QAction*>(QStringLiteral("EncodingUtf8"))->trigger();
  WriteTo(PathFor(QStringLiteral("heart.htm")));
  // The file is UTF-8 like the literal, so its bytes are searched without decoding. The character
  // stands in the table's filler cells, those outside the month.
  EXPECT_NE(ReadFile(PathFor(QStringLiteral("heart.htm"))).find("<TD align=\"center\">♡</TD>"),
            std::string::npos);
}

// With Monday in column 0, Wednesday 1 May stands in column 2 of the first week; with Sunday first
// it would be column 3. The second trigger() unchecks the same entry, and the calendar must go
// back with it.
TEST_F(MenuCommandTest, MondayFirstSwitchesTheCalendarToo) {
  window_->mondayFirstAction->trigger();
  EXPECT_EQ(window_->calMain->StartOfWeek(), 1);
  EXPECT_EQ(window_->calMain->DisplayText(0, 0), "月");
  EXPECT_EQ(window_->calMain->DisplayText(2, 1), "1") << "1 May 2024, a Wednesday";
  window_->mondayFirstAction->trigger();
  EXPECT_EQ(window_->calMain->StartOfWeek(), 0);
  EXPECT_EQ(window_->calMain->DisplayText(0, 0), "日");
}

TEST_F(MenuCommandTest, CtrlSWritesAsTheButtonDoes) {
  Activate();
  const QString path = PathFor(QStringLiteral("keys.htm"));
  // Queued before the key press, because keyClick() does not return until the save dialog it opens
  // has closed.
  SaveAs(path);
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadFile(path), page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis)));
}

TEST_F(MenuCommandTest, CopyPutsTheUnicodePageAsHtmlAndAsText) {
  Activate();
  window_->cbFilling->setEditText(QStringLiteral("♡"));  // Unicode holds what Shift_JIS cannot
  window_->eraAction->trigger();
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  // Copy puts a Unicode string on the clipboard, so the page is asked for in UTF-8, which
  // fromStdString() decodes, though the window's encoding is still Shift_JIS.
  page::PageRequest request = DefaultRequest(page::PageEncoding::kUtf8);
  request.fillText = "♡";
  request.choices.eraHeading = true;
  const QString expected = QString::fromStdString(page::MakePage(request));
  ASSERT_TRUE(copied->hasHtml());
  ASSERT_TRUE(copied->hasText());
  EXPECT_EQ(copied->html(), expected);
  EXPECT_EQ(copied->text(), expected);
  // Guards on the expected page itself: were the heart or the era heading missing from it, the
  // equal texts above would say nothing about them.
  EXPECT_TRUE(expected.contains(QStringLiteral(">♡<")));
  EXPECT_TRUE(expected.contains(QStringLiteral("令和6年 5月")));
}

class PreviewTest : public MenuCommandTest {
 protected:
  // What the preview draws, against the page for `request`.
  void ExpectPreviewShows(const page::PageRequest& request) const {
    ASSERT_NE(window_->previewWindow, nullptr);
    EXPECT_TRUE(window_->previewWindow->pageView->isVisibleTo(window_->previewWindow));
    EXPECT_EQ(window_->previewWindow->pageView->Model(), page::PageModelOf(request));
  }

  // Every text the preview draws, one after another.
  QString Shown() const {
    QString shown;
    for (const DrawnText& text : window_->previewWindow->pageView->Layout().texts) {
      // The line break keeps neighbouring texts apart: without it a cell "3" followed by a cell
      // "1" would read as "31" in a search.
      shown += text.text + QLatin1Char('\n');
    }
    return shown;
  }
};

// The request is built up alongside the window and never reset, so each check also shows that the
// earlier changes still hold. The preview is opened once; no step asks it to refresh.
TEST_F(PreviewTest, ShowsThePageAndFollowsEveryChange) {
  window_->previewAction->trigger();
  ASSERT_NE(window_->previewWindow, nullptr);
  EXPECT_TRUE(window_->previewWindow->isVisible());
  EXPECT_TRUE(window_->previewWindow->isWindow());
  page::PageRequest request = DefaultRequest(page::PageEncoding::kUtf8);
  ExpectPreviewShows(request);
  EXPECT_TRUE(Shown().contains(QStringLiteral("2024年 5月")));

  TypeOver(window_->edYear, QStringLiteral("2030"));
  // The request carries the year twice, as the box's text and as a number, and typing changes
  // both.
  request.yearText = "2030";
  request.year = 2030;
  ExpectPreviewShows(request);

  window_->cbFilling->setEditText(QStringLiteral("🎄"));
  request.fillText = "🎄";
  ExpectPreviewShows(request);

  window_->rgZenHan->Item(1)->click();
  request.fullWidth = true;
  ExpectPreviewShows(request);

  window_->mondayFirstAction->trigger();
  request.choices.mondayFirst = true;
  ExpectPreviewShows(request);

  Months(*window_, 2)->trigger();
  request.choices.monthCount = 2;
  ExpectPreviewShows(request);

  QTest::keyClick(window_->calMain, Qt::Key_Home);  // the day alone changes no page
  ExpectPreviewShows(request);
}

TEST_F(PreviewTest, SaysWhyNoPageCanBeMadeWithoutABox) {
  window_->previewAction->trigger();
  window_->edBorder->setText(QString(QChar(0xD800)));  // pasted from a broken source
  // Half of a surrogate pair has no UTF-8 form, so the error text shows U+FFFD in its place.
  const page::BoxEncodingError expected(page::PageBox::kBorder, "\uFFFD",
                                        page::PageEncoding::kUtf8);
  EXPECT_EQ(window_->previewWindow->pageView->Message(), QString::fromUtf8(expected.what()));
  EXPECT_TRUE(window_->previewWindow->pageView->Layout().texts.empty()) << "no page beneath it";
  // A usable text must bring the page back without the preview being opened again.
  window_->edBorder->setText(QStringLiteral("2"));
  page::PageRequest request = DefaultRequest(page::PageEncoding::kUtf8);
  request.borderText = "2";
  ExpectPreviewShows(request);
}

TEST_F(PreviewTest, UsesTheMenusForm) {
  window_->previewAction->trigger();
  window_->findChild<QAction*>(QStringLiteral("FormHtml5"))->trigger();
  page::PageRequest request = DefaultRequest(page::PageEncoding::kUtf8);
  request.choices.form = page::PageForm::kHtml5;
  ExpectPreviewShows(request);
  window_->findChild<QAction*>(QStringLiteral("FormClassic"))->trigger();
  request.choices.form = page::PageForm::kClassic;
  ExpectPreviewShows(request);
}

// A browser clips the holiday names that only screen readers read; so does the preview.
TEST_F(PreviewTest, ShowsMarkedHtml5DaysWithoutTheirHiddenNames) {
  // Set before the preview opens, unlike in the tests above, so the new window has to take up
  // settings made earlier.
  window_->findChild<QAction*>(QStringLiteral("FormHtml5"))->trigger();
  window_->markDaysAction->trigger();
  window_->previewAction->trigger();
  page::PageRequest request = DefaultRequest(page::PageEncoding::kUtf8, page::PageForm::kHtml5);
  request.choices.markDays = true;
  const QString page = QString::fromStdString(page::MakePage(request));
  // Without the hidden name in the page, its absence from the preview would prove nothing.
  ASSERT_TRUE(page.contains(QStringLiteral("振替休日</span>")));
  ExpectPreviewShows(request);
  const QString shown = Shown();
  EXPECT_FALSE(shown.contains(QStringLiteral("振替休日"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("2024年 5月")));
  EXPECT_TRUE(shown.contains(QStringLiteral("31")));
}

TEST_F(MenuCommandTest, NoticeNamesTheWrittenFileAndIsAnnounced) {
  EXPECT_FALSE(window_->writeNotice->isVisible());
  WriteTo(PathFor(QStringLiteral("5月.htm")));
  ASSERT_TRUE(QFile::exists(PathFor(QStringLiteral("5月.htm"))));
  EXPECT_TRUE(window_->writeNotice->isVisible());
  EXPECT_EQ(window_->writeNotice->text(), "5月.htm を書き出しました");
  // What a screen reader reads of it (Qt's offscreen platform raises no accessibility
  // events, so the alert itself shows only on a desktop).
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window_->writeNotice);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->text(QAccessible::Name), "5月.htm を書き出しました");
  EXPECT_EQ(window_->writeNotice->focusPolicy(), Qt::NoFocus) << "it takes no focus";
  EXPECT_EQ(window_->centralWidget()->size(), QSize(457, 271));
  // It stands where no control is.
  for (const QWidget* control :
       window_->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Bevel1 spans the whole 457 by 271 area and would meet the notice anywhere, and the notice
    // meets itself.
    if (control == window_->writeNotice || control == window_->Bevel1) continue;
    EXPECT_FALSE(control->geometry().intersects(window_->writeNotice->geometry()))
        << control->objectName().toStdString();
  }
}

// The fixture's folder is new and holds no "gone", so the file cannot be created there. WriteTo()
// closes the error box and reports it in the outcome.
TEST_F(MenuCommandTest, FailedWriteGivesNoNotice) {
  const WriteOutcome outcome = WriteTo(PathFor(QStringLiteral("gone/page.htm")));
  EXPECT_TRUE(outcome.error.shown);
  EXPECT_FALSE(window_->writeNotice->isVisible());
}

TEST_F(MenuCommandTest, NoticeCutsALongNameInItsStemAndKeepsTheExtension) {
  const QString name = QStringLiteral("2024年5月の東京本社と大阪支社と名古屋支社の営業日.htm");
  WriteTo(PathFor(name));
  ASSERT_TRUE(QFile::exists(PathFor(name)));
  const QString shown = window_->writeNotice->text();
  // The cut falls in the middle: the start of the name, its last characters and the extension
  // stay, with an ellipsis (U+2026) between.
  EXPECT_TRUE(shown.startsWith(QStringLiteral("2024年"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("営業日.htm を書き出しました"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_LE(window_->writeNotice->fontMetrics().horizontalAdvance(shown),
            window_->writeNotice->contentsRect().width());
  EXPECT_EQ(window_->writeNotice->accessibleName(), name + QStringLiteral(" を書き出しました"));
}

// What the user changes after a write: each makes the notice, which told of the
// page as it was, go at once.
struct SettingChangeCase : NamedCase {
  void (*change)(TfrmMain& window);
};

class NoticeStaysTest : public MenuCommandTest,
                        public testing::WithParamInterface<SettingChangeCase> {};

TEST_P(NoticeStaysTest, UntilTheNextChangeOfASettingOrTenSeconds) {
  WriteTo(PathFor(QStringLiteral("5月.htm")));
  ASSERT_TRUE(window_->writeNotice->isVisible());
  // The clock has just started: more than the 5 s it used to stay, 10 s (which a
  // coarse timer may stretch by 5 %).
  EXPECT_GT(window_->writeNotice->RemainingMilliseconds(), 5000);
  EXPECT_LE(window_->writeNotice->RemainingMilliseconds(), 10500);
  QTest::qWait(50);  // events after the write change no setting
  EXPECT_TRUE(window_->writeNotice->isVisible());
  // No event loop runs between the change and the check, so the change itself must hide the
  // notice, not a timer or a queued call.
  GetParam().change(*window_);
  EXPECT_FALSE(window_->writeNotice->isVisible());
}

// The rows leave the starting values: fill index 1 is "/" where "*" was, alignment 2 is 右寄せ where
// 左寄せ was, and 3 months replace 1. Choosing the value already set would change nothing for the
// notice to react to.
INSTANTIATE_TEST_SUITE_P(
    Changes, NoticeStaysTest,
    testing::Values(
        SettingChangeCase{{"BorderTyped"},
                          [](TfrmMain& w) { QTest::keyClicks(w.edBorder, QStringLiteral("2")); }},
        SettingChangeCase{{"MonthStepped"},
                          [](TfrmMain& w) { w.udMonth->Step(SpinnerArrow::kUp); }},
        SettingChangeCase{{"FillChosen"}, [](TfrmMain& w) { w.cbFilling->setCurrentIndex(1); }},
        SettingChangeCase{{"AlignmentChosen"}, [](TfrmMain& w) { w.rgAlign->SetItemIndex(2); }},
        SettingChangeCase{{"FormatChoiceToggled"},
                          [](TfrmMain& w) { w.markDaysAction->trigger(); }},
        SettingChangeCase{{"MonthCountChosen"}, [](TfrmMain& w) { Months(w, 3)->trigger(); }}),
    CaseName());

// Runs the notice without a main window. The parent is never shown, so isVisibleTo() and
// isHidden() are asked; isVisible() would be false throughout.
TEST(NoticeTest, LongNamesAreCutButReadWholeAndTheNoticeGoes) {
  QWidget parent;
  WriteNotice notice(&parent, 20);
  // Far too narrow for 40 letters and the suffix, so the cut is bound to happen.
  notice.setGeometry(0, 0, 120, 21);
  const QString text = QString(40, QLatin1Char('x')) + QStringLiteral(".htm を書き出しました");
  notice.Show(text);
  EXPECT_TRUE(notice.isVisibleTo(&parent));
  EXPECT_LE(notice.fontMetrics().horizontalAdvance(notice.text()), notice.contentsRect().width());
  EXPECT_EQ(notice.toolTip(), text);
  EXPECT_EQ(notice.accessibleName(), text);
  // qWaitFor() runs the event loop so the notice's timer can fire, and gives up after 5 seconds by
  // default, half the time the window's own notice stays.
  EXPECT_TRUE(QTest::qWaitFor([&notice] { return notice.isHidden(); }));
}

}  // namespace
