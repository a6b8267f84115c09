// 営業日 through the real window: the dialog by keyboard, its faults and its
// cancel, the calendar's day menu, what the calendar shows and says, and the
// pages written, copied and previewed with the shop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "BusinessDaysCommands.h"
#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "TestPalettes.h"
#include "controls/RadioGroup.h"
#include "controls/TCalendar.h"
#include "dialogs/BusinessDaysDialog.h"
#include "dialogs/ErrorBox.h"
#include "drawing/PageView.h"
#include "drawing/PreviewWindow.h"
#include "look/CalendarColours.h"
#include "page/BusinessColours.h"
#include "page/MakePage.h"
#include "page/PageModel.h"
#include "page/encoding/ShiftJis.h"

namespace {

using namespace std::chrono;

// c_encoding() counts from Sunday = 0, so Tuesday is 2. The dialog's arrays of boxes and the
// rules' arrays of weekdays are indexed by the same number.
constexpr unsigned kTuesday = Tuesday.c_encoding();

// The shop's rules without its single days, which the day menu sets.
koyomi::BusinessRules ShopRulesAlone() {
  koyomi::BusinessRules rules = sample::ShopRules();
  rules.singleDays.clear();
  return rules;
}

// The days of each month's table whose cell has `className`, read from the
// page's text (either form): a month starts at its table.
std::vector<std::vector<int>> DaysWithClass(const std::string& page, const std::string& className) {
  // One inner list per table, in page order. A month without a matching cell keeps an empty list,
  // so the index of a list is still the number of its month.
  std::vector<std::vector<int>> months;
  std::size_t start = 0;
  // Takes the page line by line at CR LF; text after the last line end is not looked at. The step
  // of 2 passes over the line end itself.
  for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = page.substr(start, end - start);
    if (line.starts_with("<TABLE") || line.starts_with("<table")) months.emplace_back();
    const std::size_t classAt = line.find(" class=\"");
    if (months.empty() || !line.starts_with("    <TD") || classAt == std::string::npos) continue;
    // The 8 is the length of the searched text, from the space to the opening quote. Spaces are
    // put around the attribute's value so that whole class names are matched: for the value "a
    // closed" the search finds " closed ", while a longer name that merely contains the word does
    // not match.
    const std::string classes =
        " " + line.substr(classAt + 8, line.find('"', classAt + 8) - classAt - 8) + " ";
    if (classes.find(" " + className + " ") == std::string::npos) continue;
    // The number after the tag, before a marked day's word.
    const std::size_t open = line.find('>') + 1;
    // std::stoi stops at the first character that is not a digit, so "5<BR>" gives 5. A cell with
    // the class but no number would make it throw and fail the test.
    months.back().push_back(std::stoi(line.substr(open)));
  }
  return months;
}

// Japanese text as an input method gives it to the focused box: one commit.
void TypeText(QWidget* box, const QString& text) {
  // The event is sent straight to the box, and the focus is set first so that the box is in the
  // state it has when a user types.
  box->setFocus();
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(box, &commit);
}

// A dialog the window system has made active, as it does for a user.
void Activate(QWidget* dialog) {
  dialog->activateWindow();
  // A failed ASSERT leaves just this function, and the caller goes on; the checks there then fail
  // in their turn.
  ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
}

// Drives the business days through the real window. ChooseShopRules goes through the dialog,
// RightClickDay and PickInDayMenu through the calendar's menu, and WrittenText through the save
// dialog. ShopRequest builds the request that the window's output is compared with.
class BusinessDaysWindowTest : public MainWindowFixture {
 protected:
  // The base makes the window, so it comes first; access keys and menus then need the window to be
  // active.
  void SetUp() override {
    MainWindowFixture::SetUp();
    ActivateWindow();
  }

  // The shop's rules set in the dialog by clicks, and OK.
  void ChooseShopRules() {
    InDialog([](BusinessDaysDialog* dialog) {
      // FormOf turns the rules into the dialog's form and Load puts that into the boxes at once.
      // The click on OK then takes the usual way, so the rules are read back from the boxes before
      // the window gets them.
      BusinessDaysForm form = FormOf({true, ShopRulesAlone()});
      dialog->Load(form);
      dialog->okButton->click();
    });
  }

  // The calendar's cell of `day` in the month shown.
  QRect CellOfDay(int day) const {
    // Row 0 holds the weekday names, so the search starts at row 1. The position comes from the
    // text shown, and the helper therefore works for whichever month is on display.
    for (int row = 1; row < 7; ++row) {
      for (int column = 0; column < 7; ++column) {
        if (window_->calMain->DisplayText(column, row) == QString::number(day)) {
          return window_->calMain->CellRect(column, row);
        }
      }
    }
    // Marks the test as failed but still returns, with an empty rectangle, because a function that
    // gives a value cannot use ASSERT.
    ADD_FAILURE() << "no day " << day;
    return {};
  }

  // The day menu's entry `key` picked, and the note dialog that follows
  // answered with `note` and Enter (or not shown, with `note` null).
  void PickInDayMenu(Qt::Key key, const char* note) {
    // The menu may come up only once events have been handled, so the wait must precede the key;
    // sent too early, the key would go to a menu not yet shown.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return window_->businessDaysCommands->dayMenu->isVisible(); }));
    bool asked = false;
    if (note != nullptr) {
      // The callback is set before the key is sent, because the note dialog is modal and is
      // answered while keyClick is still running. Selecting the old text first lets the typed note
      // take its place.
      ModalDriver::OnNext<QInputDialog>([&asked, note](QInputDialog* ask) {
        asked = true;
        auto* box = ask->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        box->selectAll();
        TypeText(box, QString::fromUtf8(note));
        QTest::keyClick(box, Qt::Key_Return);
      });
    }
    QTest::keyClick(window_->businessDaysCommands->dayMenu, key);
    // Withdraws a callback that was not used. Left in place, it would answer a later dialog of the
    // same kind.
    ModalDriver::CancelPending();
    // Checks both ways: a dialog that should have come and did not, and one that was not to come,
    // fail alike.
    EXPECT_EQ(asked, note != nullptr);
    EXPECT_FALSE(window_->businessDaysCommands->dayMenu->isVisible());
  }

  // Right-clicks `day`'s cell as the window system tells a widget of it.
  void RightClickDay(int day) {
    const QPoint at = CellOfDay(day).center();
    // Press, context menu event and release come in this order, so the calendar sees the press on
    // the cell before it is asked for a menu. The event carries the position twice, in the
    // calendar's coordinates and in the screen's.
    QTest::mousePress(window_->calMain, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, window_->calMain->mapToGlobal(at));
    QApplication::sendEvent(window_->calMain, &menu);
    QTest::mouseRelease(window_->calMain, Qt::RightButton, {}, at);
  }

  // The window writes Shift_JIS here, so the bytes are decoded before Japanese text is searched
  // for in them.
  std::string WrittenText() { return page::DecodeShiftJis(WriteThroughWindow()); }

  // The default request with the whole of the sample shop's rules, single days included. A test
  // that compares with it must first set those days, the 10th and the 26th, through the day menu.
  static page::PageRequest ShopRequest(page::PageEncoding encoding) {
    page::PageRequest request = DefaultRequest(encoding);
    request.choices.businessDays = true;
    request.choices.businessRules = sample::ShopRules();
    return request;
  }
};

// ---- the dialog ----

TEST_F(BusinessDaysWindowTest, DialogTakesTheShopsRulesByKeyboard) {
  // 書式 by its key, then the entry's.
  ModalDriver::OnNext<BusinessDaysDialog>([](BusinessDaysDialog* dialog) {
    Activate(dialog);
    EXPECT_FALSE(dialog->showCheck->isChecked()) << "off at start";
    EXPECT_FALSE(dialog->closingGroup->isEnabled()) << "the switch is off";
    EXPECT_TRUE(dialog->holidaysGroup->Item(1)->isChecked()) << "祝日: 営業 by default";
    const auto key = [dialog](Qt::Key k) {
      // Keys go to the widget that has the focus, as a user's would, and to the dialog itself when
      // none has it.
      QWidget* focused = dialog->focusWidget();
      QTest::keyClick(focused != nullptr ? focused : dialog, k);
    };
    // An access key focuses its box and clicks it, shown pressed for a moment first.
    const auto alt = [dialog](Qt::Key k, QAbstractButton* box, bool checked) {
      QWidget* focused = dialog->focusWidget();
      // Sends the key and then waits for the box's state, since the click follows a moment later.
      // The focus is checked as well, because the Space and Tab keys further down count on it.
      QTest::keyClick(focused != nullptr ? focused : dialog, k, Qt::AltModifier);
      EXPECT_TRUE(QTest::qWaitFor([box, checked] { return box->isChecked() == checked; }))
          << box->text().toStdString();
      EXPECT_TRUE(box->hasFocus()) << box->text().toStdString();
    };
    alt(Qt::Key_S, dialog->showCheck, true);
    EXPECT_TRUE(dialog->closingGroup->isEnabled());
    alt(Qt::Key_W, dialog->weeklyChecks[Wednesday.c_encoding()], true);
    alt(Qt::Key_U, dialog->weeklyChecks[Sunday.c_encoding()], true);
    alt(Qt::Key_T, dialog->weeklyChecks[kTuesday], true);
    // With every Tuesday closed, a choice of single Tuesdays has no meaning, so those boxes are
    // dimmed. Dimmed boxes are also skipped by Tab, which is why Tuesday is switched off again
    // before the Tabs below.
    EXPECT_FALSE(dialog->nthChecks[kTuesday][1]->isEnabled()) << "the weekday wins";
    key(Qt::Key_Space);  // and off again
    EXPECT_FALSE(dialog->weeklyChecks[kTuesday]->isChecked());
    key(Qt::Key_Tab);  // 第1火
    key(Qt::Key_Tab);  // 第2火
    EXPECT_TRUE(dialog->nthChecks[kTuesday][1]->hasFocus());
    key(Qt::Key_Space);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);  // 第4火
    key(Qt::Key_Space);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(dialog->periodsEdit->hasFocus());
    // The period is typed in full-width characters, as an input method gives them. The comparison
    // with ShopRulesAlone() further down shows that it is read like the plain 12/29-1/3.
    TypeText(dialog->periodsEdit, QStringLiteral("１２／２９～１／３ 年末年始休業"));
    QTest::keyClick(dialog->focusWidget(), Qt::Key_K, Qt::AltModifier);  // 祝日: 休み
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->holidaysGroup->Item(0)->isChecked(); }));
    key(Qt::Key_Return);  // OK is the default button
  });
  // The callback above was set first because the dialog runs inside the key press that picks the
  // entry. Alt+O opens the menu, and B is sent once it is visible.
  QTest::keyClick(window_.get(), Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([this] { return window_->formatMenu->isVisible(); }));
  QTest::keyClick(window_->formatMenu, Qt::Key_B);
  ModalDriver::CancelPending();

  EXPECT_TRUE(window_->BusinessDays().shown);
  // Compares the complete rules, so a box that was ticked by mistake on the way is noticed too.
  EXPECT_EQ(window_->BusinessDays().rules, ShopRulesAlone());
  EXPECT_EQ(window_->calMain->BusinessKind(3, 3), koyomi::DayKind::kWeeklyClosing)
      << "15 May, a Wednesday, is closed in the calendar";
}

// 毎週土曜 午後 and a clinic's words, by keyboard: the tabs by their keys, the
// boxes by Space, the half and the kind of business by Down.
TEST_F(BusinessDaysWindowTest, DialogTakesAClinicsHalfDaysAndWordsByKeyboard) {
  InDialog([](BusinessDaysDialog* dialog) {
    Activate(dialog);
    const auto key = [dialog](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
      QWidget* focused = dialog->focusWidget();
      QTest::keyClick(focused != nullptr ? focused : dialog, k, modifiers);
    };
    key(Qt::Key_S, Qt::AltModifier);  // shown pressed for a moment first
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->showCheck->isChecked(); }));
    key(Qt::Key_J, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->rulesTabs->currentIndex() == 1; }));
    key(Qt::Key_Tab);  // the tabs
    key(Qt::Key_Tab);  // into the page: 毎週月曜's half-day box first
    EXPECT_TRUE(dialog->halfWeeklyChecks[Monday.c_encoding()]->hasFocus());
    // Saturday's row is the sixth: seven boxes and a half each before it.
    for (int i = 0; i < 5 * 7; ++i) key(Qt::Key_Tab);
    ASSERT_TRUE(dialog->halfWeeklyChecks[Saturday.c_encoding()]->hasFocus());
    key(Qt::Key_Space);
    EXPECT_FALSE(dialog->halfNthChecks[Saturday.c_encoding()][0]->isEnabled()) << "every week wins";
    // One Tab is enough here, because ticking Saturday's weekly box has dimmed the five boxes
    // between it and the half.
    key(Qt::Key_Tab);  // past the dimmed 第1-第5
    ASSERT_TRUE(dialog->halfCombos[Saturday.c_encoding()]->hasFocus());
    key(Qt::Key_Down);  // 午後
    key(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->rulesTabs->currentIndex() == 2; }));
    key(Qt::Key_Backtab);  // from Saturday's half, now hidden, back to the tabs; then the page
    key(Qt::Key_Tab);
    ASSERT_TRUE(dialog->presetCombo->hasFocus());
    key(Qt::Key_Down);  // 医院・診療所
    // Picking a kind of business fills in the word boxes straight away, before OK is pressed.
    EXPECT_EQ(dialog->wordEdits[6]->text(), "午後休診");
    key(Qt::Key_Return);
  });
  const koyomi::BusinessRules& rules = window_->BusinessDays().rules;
  EXPECT_TRUE(rules.halfClosedWeekdays[Saturday.c_encoding()]);
  EXPECT_EQ(rules.closedHalves[Saturday.c_encoding()], koyomi::DayHalf::kAfternoon);
  // Picking the kind must give the complete set of a clinic's words, not just the one word looked
  // at in the dialog.
  EXPECT_EQ(rules.words, koyomi::PresetWords(koyomi::WordsPreset::kClinic));
  // 18 May 2024, a Saturday: the calendar and screen readers say it in the clinic's words.
  EXPECT_EQ(window_->calMain->BusinessKind(6, 3), koyomi::DayKind::kAfternoonClosing);
  EXPECT_EQ(window_->calMain->DescriptionText(6, 3), "2024年5月18日 午後休診");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window_->calMain);
  ASSERT_NE(table, nullptr);
  // The 18th stands in row 3, column 6, so its child number is 7 * 3 + 6 = 27. The name ends with
  // the reason in the chosen words.
  EXPECT_EQ(table->child(7 * 3 + 6)->text(QAccessible::Name), "5月18日 土曜日 午後休診");
  EXPECT_NE(WrittenText().find("午後休: 土"), std::string::npos) << "the page keeps it";
}

TEST_F(BusinessDaysWindowTest, DayMenuSetsHalfDaysWithTheirHours) {
  // The shop's rules come first because the day menu's entries are dimmed until business days are
  // switched on.
  ChooseShopRules();
  RightClickDay(17);
  PickInDayMenu(Qt::Key_A, "13時まで");
  // at() throws when the date has no entry, which fails the test, whereas operator[] would quietly
  // add one to a map.
  EXPECT_EQ(window_->BusinessDays().rules.singleDays.at(2024y / May / 17),
            (koyomi::SingleDay{koyomi::SingleDayKind::kAfternoonClosed, "13時まで"}));
  EXPECT_EQ(window_->calMain->DescriptionText(5, 3), "2024年5月17日 午後休 13時まで");
  RightClickDay(17);
  EXPECT_TRUE(window_->businessDaysCommands->dayAfternoonAction->isChecked());
  PickInDayMenu(Qt::Key_M, "");
  // A date holds one entry, so the morning closing replaces the afternoon closing and does not add
  // to it.
  EXPECT_EQ(window_->BusinessDays().rules.singleDays.at(2024y / May / 17).kind,
            koyomi::SingleDayKind::kMorningClosed);
  EXPECT_EQ(window_->calMain->BusinessKind(5, 3), koyomi::DayKind::kSpecialMorningClosing);
}

TEST_F(BusinessDaysWindowTest, UnreadableLineKeepsTheDialogOpenUntilMended) {
  ModalDriver::MessageRecord error;
  bool openAfterError = false;
  QString selected;
  InDialog([&](BusinessDaysDialog* dialog) {
    dialog->showCheck->click();
    dialog->weeklyChecks[Wednesday.c_encoding()]->click();
    dialog->periodsEdit->setPlainText(QStringLiteral("12/29-1/3 年末年始休業\n2/30 創立記念日"));
    // The answer to the error box is arranged before OK is clicked, because the click does not
    // return until that box has been answered.
    ModalDriver::Answer(QMessageBox::Ok, &error);
    dialog->okButton->click();
    // Visibility and selection are read inside the callback, between the refused OK and the
    // accepted one; after InDialog returns the dialog is gone.
    openAfterError = dialog->isVisible();
    selected = dialog->periodsEdit->textCursor().selectedText();
    // A refused OK must not hand over a part of the form, although the switch, the weekday and the
    // first line were all readable.
    EXPECT_EQ(window_->BusinessDays(), BusinessDaysChoice{}) << "nothing changed yet";
    dialog->periodsEdit->setPlainText(QStringLiteral("12/29-1/3 年末年始休業\n5/19 創立記念日"));
    dialog->okButton->click();
  });
  EXPECT_TRUE(error.shown);
  EXPECT_EQ(error.text, ErrorBox::Text(QStringLiteral("2行目: 2月30日はありません。")));
  EXPECT_TRUE(openAfterError);
  EXPECT_EQ(selected, "2/30 創立記念日") << "the faulty line is selected";
  EXPECT_TRUE(window_->BusinessDays().shown);
  // Both lines arrive, the one that was right all along and the mended one.
  EXPECT_EQ(window_->BusinessDays().rules.periods.size(), 2U);
}

// いいえ goes back to the box with the line selected; はい takes it.
TEST_F(BusinessDaysWindowTest, ReversedPeriodIsAskedAboutNamingItsLength) {
  ModalDriver::MessageRecord first, second;
  bool openAfterNo = false;
  QString selected;
  InDialog([&](BusinessDaysDialog* dialog) {
    dialog->showCheck->click();
    dialog->periodsEdit->setPlainText(QStringLiteral("12/29-1/3 年末年始休業\n3/10-3/1 棚卸し"));
    // Two rounds in one dialog: No must keep it open with the window's choice untouched, and Yes,
    // arranged afresh for the second click, must let the same text through.
    ModalDriver::Answer(QMessageBox::No, &first);
    dialog->okButton->click();
    openAfterNo = dialog->isVisible();
    selected = dialog->periodsEdit->textCursor().selectedText();
    EXPECT_EQ(window_->BusinessDays(), BusinessDaysChoice{}) << "nothing changed yet";
    ModalDriver::Answer(QMessageBox::Yes, &second);
    dialog->okButton->click();
  });
  ASSERT_TRUE(first.shown);
  EXPECT_EQ(first.icon, QMessageBox::Question);
  // An end before its start runs into the next year. From 10 March to 1 March is 356 days later in
  // a year of 365 days, and 357 days when both ends are counted.
  EXPECT_TRUE(first.text.contains(QStringLiteral("翌年の3月1日まで357日間")));
  EXPECT_EQ(first.buttons, (QStringList{QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));
  EXPECT_TRUE(openAfterNo);
  EXPECT_EQ(selected, "3/10-3/1 棚卸し") << "the line asked about is selected";
  EXPECT_TRUE(second.shown);
  // The text was the same both times, so the reversed period is stored because of the answer Yes.
  ASSERT_EQ(window_->BusinessDays().rules.periods.size(), 2U);
  EXPECT_EQ(window_->BusinessDays().rules.periods[1].first, March / 10);
}

TEST_F(BusinessDaysWindowTest, YearEndPeriodIsTakenWithoutAQuestion) {
  ModalDriver::MessageRecord question;
  InDialog([&](BusinessDaysDialog* dialog) {
    dialog->showCheck->click();
    dialog->periodsEdit->setPlainText(QStringLiteral("12/29-1/3 年末年始休業"));
    // The answer is there in case a question does come: it would be recorded and, being No, would
    // keep the period from being taken. When none comes, CancelPending takes the answer back.
    ModalDriver::Answer(QMessageBox::No, &question);
    dialog->okButton->click();
    ModalDriver::CancelPending();
  });
  EXPECT_FALSE(question.shown);
  // 12/29-1/3 also ends before it starts by the calendar, yet the short run over the new year is
  // accepted as it stands.
  EXPECT_EQ(window_->BusinessDays().rules.periods.size(), 1U);
}

TEST_F(BusinessDaysWindowTest, EscapeLeavesEverythingAsItWas) {
  ChooseShopRules();
  const BusinessDaysChoice before = window_->BusinessDays();
  InDialog([](BusinessDaysDialog* dialog) {
    Activate(dialog);
    // Turns the switch off and replaces the periods, so that there are two changes for Escape to
    // throw away.
    dialog->showCheck->click();
    dialog->periodsEdit->setPlainText(QStringLiteral("8/13-8/16 夏季休業"));
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(window_->BusinessDays(), before);
  // Opens the dialog a second time, because the window's choice alone would not show whether the
  // boxes had kept the discarded edits.
  InDialog([](BusinessDaysDialog* dialog) {
    EXPECT_TRUE(dialog->showCheck->isChecked()) << "the dialog shows what holds";
    EXPECT_EQ(dialog->periodsEdit->toPlainText(), "12/29-1/3 年末年始休業");
    EXPECT_TRUE(dialog->nthChecks[kTuesday][3]->isChecked());
    dialog->cancelButton->click();
  });
}

TEST_F(BusinessDaysWindowTest, WeekdayBoxWinsAndTheDialogShowsIt) {
  InDialog([](BusinessDaysDialog* dialog) {
    dialog->showCheck->click();
    QCheckBox* second = dialog->nthChecks[kTuesday][1];
    QCheckBox* third = dialog->nthChecks[kTuesday][2];
    second->click();
    dialog->weeklyChecks[kTuesday]->click();
    // While the weekday box is on, the five boxes all look ticked, as the rule amounts to, but
    // this is display only. The own choice, here the 2nd Tuesday, is remembered and comes back
    // when the weekday is switched off.
    for (QCheckBox* nth : dialog->nthChecks[kTuesday]) {
      EXPECT_TRUE(nth->isChecked());
      EXPECT_FALSE(nth->isEnabled());
    }
    EXPECT_TRUE(dialog->nthChecks[Monday.c_encoding()][1]->isEnabled()) << "other weekdays stay";
    dialog->weeklyChecks[kTuesday]->click();
    EXPECT_TRUE(second->isChecked()) << "its own choice is back";
    EXPECT_FALSE(third->isChecked());
    EXPECT_TRUE(third->isEnabled());
    dialog->showCheck->click();
    EXPECT_FALSE(dialog->closingGroup->isEnabled()) << "the switch is for everything below";
    EXPECT_FALSE(dialog->periodsEdit->isEnabled());
    dialog->cancelButton->click();
  });
}

// Centred over the window, and moved from there only as far as the screen's
// edge asks: a dialog wider than the room beside the window is kept whole.
TEST_F(BusinessDaysWindowTest, DialogIsCentredOverTheWindowOnItsScreen) {
  InDialog([this](BusinessDaysDialog* dialog) {
    const QRect available = dialog->screen()->availableGeometry();
    const QRect frame = dialog->frameGeometry();
    // The dialog's left top corner when its centre lies on the window's centre: that centre less
    // half of the frame's size.
    const QPoint centred =
        window_->frameGeometry().center() - QPoint(frame.width(), frame.height()) / 2;
    // Clamping moves the corner just as far as the screen asks. QRect::right() is the last column
    // inside, so 1 is added before the width is taken off. The frame must fit the screen, as
    // std::clamp needs a lower bound that is not above the upper one.
    const QPoint expected(
        std::clamp(centred.x(), available.left(), available.right() + 1 - frame.width()),
        std::clamp(centred.y(), available.top(), available.bottom() + 1 - frame.height()));
    // Four pixels of slack allow for rounding and for how the frame is reckoned when the dialog is
    // placed.
    EXPECT_LE(std::abs(frame.left() - expected.x()), 4) << frame.left() << " " << expected.x();
    EXPECT_LE(std::abs(frame.top() - expected.y()), 4) << frame.top() << " " << expected.y();
    EXPECT_TRUE(available.contains(dialog->geometry()));
    dialog->reject();
  });
}

TEST_F(BusinessDaysWindowTest, EveryBoxIsNamedAndEveryKeyIsItsOwn) {
  InDialog([](BusinessDaysDialog* dialog) {
    dialog->showCheck->click();
    int named = 0;
    QList<QKeySequence> keys;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
      // Tests the Tab bit, which the stronger focus policies contain as well. Widgets on the tab
      // pages that are not in front are found too, since findChildren does not ask whether they
      // are visible.
      if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(face, nullptr);
      EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
      ++named;
      if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty()) continue;
        EXPECT_FALSE(keys.contains(key)) << button->text().toStdString();
        keys << key;
      }
    }
    // The 35s are seven weekdays times five boxes, once for whole days and once for half days. The
    // total guards the loop in the same way as a list would: a new box that can be reached by Tab
    // has to be counted here.
    EXPECT_EQ(named, 1 + 4 + 7 + 35 + 7 + 35 + 7 + 1 + 7 + 1 + 3 + 2 + 1 + 2)
        << "switch, tabs (the widget, its bar and the bar's scroll buttons), weekdays, nth "
           "boxes, half-day weekdays, nth boxes and halves, preset, words, colour set, swatches, "
           "祝日, periods, buttons";
    // One key for the switch, seven for the weekdays and two for the 祝日 buttons. The keys of the
    // tabs and of the periods box are not on buttons, so this loop does not meet them.
    EXPECT_EQ(keys.size(), 1 + 7 + 2);
    EXPECT_EQ(dialog->periodsLabel->buddy(), dialog->periodsEdit);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog->nthChecks[kTuesday][1])
                  ->text(QAccessible::Name),
              "第2火曜");
    // Tab goes row by row: a weekday, then its 第1-第5.
    dialog->weeklyChecks[Monday.c_encoding()]->setFocus();
    std::vector<QWidget*> order;
    // The focus chain is a ring that also holds widgets Tab passes over. Those are filtered out,
    // and the walk ends after seven stops: one weekday, its five boxes and the next weekday.
    for (QWidget* at = dialog->weeklyChecks[Monday.c_encoding()]; order.size() < 7;
         at = at->nextInFocusChain()) {
      if (at->focusPolicy() & Qt::TabFocus) order.push_back(at);
    }
    EXPECT_EQ(
        order,
        (std::vector<QWidget*>{
            dialog->weeklyChecks[Monday.c_encoding()], dialog->nthChecks[Monday.c_encoding()][0],
            dialog->nthChecks[Monday.c_encoding()][1], dialog->nthChecks[Monday.c_encoding()][2],
            dialog->nthChecks[Monday.c_encoding()][3], dialog->nthChecks[Monday.c_encoding()][4],
            dialog->weeklyChecks[kTuesday]}));
    dialog->reject();
  });
}

// ---- the day menu ----

struct OpenCase : NamedCase {
  void (*open)(BusinessDaysWindowTest& test, TfrmMain& window);  // with 15 May selected
  int day;                                                       // the day it acts on
};

// The using-declaration makes the protected helper public, because the cases' functions are not
// members of the class and could not call it otherwise.
class DayMenuTest : public BusinessDaysWindowTest, public testing::WithParamInterface<OpenCase> {
 public:
  using BusinessDaysWindowTest::RightClickDay;
};

TEST_P(DayMenuTest, SetsTheDayItIsOpenedOn) {
  ChooseShopRules();
  window_->calMain->setFocus();
  GetParam().open(*this, *window_);
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return window_->businessDaysCommands->dayMenu->isVisible(); }));
  // A right click selects the day under the pointer before the menu acts, so the 10th is now the
  // selected day. The keyboard ways act on the 15th, which was selected already.
  EXPECT_EQ(window_->calMain->Day(), GetParam().day);
  EXPECT_TRUE(window_->businessDaysCommands->dayNormalAction->isChecked());
  PickInDayMenu(Qt::Key_C, "棚卸し");
  // The entry is looked up by its full date, so the test would notice a day stored under another
  // month or year.
  const year_month_day date = 2024y / May / day{static_cast<unsigned>(GetParam().day)};
  EXPECT_EQ(window_->BusinessDays().rules.singleDays.at(date),
            (koyomi::SingleDay{koyomi::SingleDayKind::kClosed, "棚卸し"}));

  // Open again: the entry shows, the note is offered again, 通常 takes it away.
  GetParam().open(*this, *window_);
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return window_->businessDaysCommands->dayMenu->isVisible(); }));
  EXPECT_TRUE(window_->businessDaysCommands->dayClosedAction->isChecked());
  PickInDayMenu(Qt::Key_O, "午前のみ");
  EXPECT_EQ(window_->BusinessDays().rules.singleDays.at(date),
            (koyomi::SingleDay{koyomi::SingleDayKind::kOpen, "午前のみ"}));
  GetParam().open(*this, *window_);
  // The null note says that no dialog is expected: going back to normal needs no note.
  PickInDayMenu(Qt::Key_N, nullptr);
  // A normal day is an absent entry, not an entry of a special kind, so the rules compare equal to
  // rules in which the day was never touched.
  EXPECT_EQ(window_->BusinessDays().rules.singleDays.count(date), 0U);
}

INSTANTIATE_TEST_SUITE_P(Ways, DayMenuTest,
                         testing::Values(OpenCase{{"RightClick"},
                                                  [](BusinessDaysWindowTest& test, TfrmMain&) {
                                                    // The helper is public in DayMenuTest alone, hence
                                                    // the cast. It is valid because the running test
                                                    // object is a DayMenuTest.
                                                    static_cast<DayMenuTest&>(test).RightClickDay(
                                                        10);
                                                  },
                                                  10},
                                         OpenCase{{"MenuKey"},
                                                  [](BusinessDaysWindowTest&, TfrmMain& w) {
                                                    QTest::keyClick(w.calMain, Qt::Key_Menu);
                                                  },
                                                  15},
                                         OpenCase{{"ShiftF10"},
                                                  [](BusinessDaysWindowTest&, TfrmMain& w) {
                                                    QTest::keyClick(w.calMain, Qt::Key_F10,
                                                                    Qt::ShiftModifier);
                                                  },
                                                  15}),
                         CaseName());

TEST_F(BusinessDaysWindowTest, DayMenuWaitsForTheSwitch) {
  window_->calMain->setFocus();
  QTest::keyClick(window_->calMain, Qt::Key_Menu);
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return window_->businessDaysCommands->dayMenu->isVisible(); }));
  // The menu still opens while business days are off, but its closing entry is dimmed. The entry
  // that leads to the dialog is there, so the user can find the switch.
  EXPECT_FALSE(window_->businessDaysCommands->dayClosedAction->isEnabled());
  EXPECT_TRUE(window_->businessDaysCommands->dayMenu->actions().contains(
      window_->businessDaysCommands->businessDaysAction))
      << "the way to the switch";
  // The popup is closed by hand because no entry was picked, which would have closed it.
  window_->businessDaysCommands->dayMenu->close();
}

TEST_F(BusinessDaysWindowTest, CancelledNoteLeavesTheDayAsItWas) {
  ChooseShopRules();
  RightClickDay(10);
  PickInDayMenu(Qt::Key_C, "棚卸し");
  RightClickDay(10);
  bool asked = false;
  // PickInDayMenu cannot be used here, since it confirms the note with Enter. The test arranges
  // its own callback, which looks at the note offered and then presses Escape.
  ModalDriver::OnNext<QInputDialog>([&asked](QInputDialog* ask) {
    asked = true;
    EXPECT_EQ(ask->textValue(), "棚卸し") << "the note is offered again";
    QTest::keyClick(ask, Qt::Key_Escape);
  });
  QTest::keyClick(window_->businessDaysCommands->dayMenu, Qt::Key_O);
  ModalDriver::CancelPending();
  EXPECT_TRUE(asked);
  // Escape drops the new kind along with the note: the day stays closed with its old note,
  // although the entry for an opening had already been picked.
  EXPECT_EQ(window_->BusinessDays().rules.singleDays.at(2024y / May / 10),
            (koyomi::SingleDay{koyomi::SingleDayKind::kClosed, "棚卸し"}));
}

struct NoteLengthCase : NamedCase {
  const char* typed;
  const char* kept;
};

class NoteLengthTest : public BusinessDaysWindowTest,
                       public testing::WithParamInterface<NoteLengthCase> {};

// Twenty characters, as the dialog says, whatever their UTF-16 length.
TEST_P(NoteLengthTest, NoteLongerThanTwentyCannotBeTyped) {
  ChooseShopRules();
  window_->calMain->setFocus();
  QTest::keyClick(window_->calMain, Qt::Key_Menu);
  PickInDayMenu(Qt::Key_C, GetParam().typed);
  EXPECT_EQ(window_->BusinessDays().rules.singleDays.at(2024y / May / 15).note, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteLengthTest,
    testing::Values(NoteLengthCase{{"Kanji"},
                                   "一二三四五六七八九十一二三四五六七八九十超",
                                   "一二三四五六七八九十一二三四五六七八九十"},
                    NoteLengthCase{{"Emoji"}, "🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎁", "🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄🎄"}),
    CaseName());

TEST_F(BusinessDaysWindowTest, SingleDaysOfEveryMonthHoldForTheRun) {
  ChooseShopRules();
  RightClickDay(10);
  PickInDayMenu(Qt::Key_C, "棚卸し");
  // Changing the month rebuilds what the calendar shows but must leave the single days alone, as
  // they belong to dates and not to the month on display.
  TypeOver(window_->edMonth, QStringLiteral("6"));
  RightClickDay(3);
  PickInDayMenu(Qt::Key_O, "");
  EXPECT_EQ(window_->calMain->BusinessKind(1, 1), koyomi::DayKind::kOpen) << "3 June";
  TypeOver(window_->edMonth, QStringLiteral("5"));
  // 10 May is in row 2, column 5, a Friday. Its reason and its note are back after the visit to
  // June.
  EXPECT_EQ(window_->calMain->DescriptionText(5, 2), "2024年5月10日 臨時休業 棚卸し");
  EXPECT_EQ(window_->BusinessDays().rules.singleDays.size(), 2U);
  // The page is written for May, yet its comment lists the day in June, so the rules can be read
  // back from a page in full.
  EXPECT_NE(WrittenText().find("臨時営業: 2024-06-03"), std::string::npos)
      << "the comment keeps the other month's day";
}

// ---- what the calendar says ----

TEST_F(BusinessDaysWindowTest, TooltipAndDescriptionGiveTheReason) {
  ChooseShopRules();
  RightClickDay(10);
  PickInDayMenu(Qt::Key_C, "棚卸し");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window_->calMain);
  ASSERT_NE(table, nullptr);
  // Sends the event Qt sends when the pointer rests on a widget, and returns the text that came
  // up, or an empty one when no tooltip is visible.
  const auto hover = [this](int day) {
    const QPoint at = CellOfDay(day).center();
    QHelpEvent help(QEvent::ToolTip, at, window_->calMain->mapToGlobal(at));
    QApplication::sendEvent(window_->calMain, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // May 2024 starts on a Wednesday: day d is child 7 * ((d + 2) / 7 + 1) + (d + 2) % 7.
  const auto described = [table](int day) {
    // For the 15th: 17 / 7 + 1 is row 3 and 17 % 7 is column 3, which gives child 24.
    return table->child(7 * ((day + 2) / 7 + 1) + (day + 2) % 7)->text(QAccessible::Description);
  };
  for (const auto& [day, text] :
       std::vector<std::pair<int, QString>>{{15, QStringLiteral("2024年5月15日 定休日")},
                                            {10, QStringLiteral("2024年5月10日 臨時休業 棚卸し")},
                                            {3, QStringLiteral("2024年5月3日 憲法記念日 休業日")},
                                            {16, QStringLiteral("2024年5月16日")}}) {
    EXPECT_EQ(described(day), text) << day;
    // The 16th is an open day with no reason to tell, so its description is compared and its
    // tooltip is left aside.
    if (day != 16) {
      EXPECT_EQ(hover(day), text) << day;
    }
  }
  // The cell's name, which a reader says on each move, has the reason after the holiday.
  EXPECT_EQ(table->child(7 * 3 + 3)->text(QAccessible::Name), "5月15日 水曜日 定休日");
  EXPECT_EQ(table->child(7 * 1 + 5)->text(QAccessible::Name), "5月3日 金曜日 憲法記念日 休業日");
  TypeOver(window_->edMonth, QStringLiteral("12"));
  // December 2024 starts on a Sunday, which puts the 29th in row 5, column 0. The period gives the
  // reason there, although the shop is closed on Sundays anyway.
  EXPECT_EQ(window_->calMain->DescriptionText(0, 5), "2024年12月29日 年末年始休業");
}

// ---- the pages ----

TEST_F(BusinessDaysWindowTest, ShopsMayPageThroughTheWindow) {
  ChooseShopRules();
  RightClickDay(10);
  PickInDayMenu(Qt::Key_C, "棚卸し");
  RightClickDay(26);
  PickInDayMenu(Qt::Key_O, "");
  // The rules from the dialog and the two days from the menu together make up the sample's rules,
  // which the expected page below is built from.
  EXPECT_EQ(window_->BusinessDays().rules, sample::ShopRules());

  const std::string written = WriteThroughWindow();
  // The page is compared byte for byte, so the window may add nothing of its own to what MakePage
  // gives.
  EXPECT_EQ(written, page::MakePage(ShopRequest(page::PageEncoding::kShiftJis)));
  const std::string text = page::DecodeShiftJis(written);
  // The list follows from the rules: Wednesdays 1, 8, 15, 22 and 29, Sundays 5, 12 and 19, the 2nd
  // and 4th Tuesdays 14 and 28, the holidays 3 to 6, and the 10th as a single day. Sunday the 26th
  // is missing because its special opening goes before the weekly closing.
  EXPECT_EQ(DaysWithClass(text, "closed"),
            (std::vector<std::vector<int>>{{1, 3, 4, 5, 6, 8, 10, 12, 14, 15, 19, 22, 28, 29}}));
  EXPECT_EQ(DaysWithClass(text, "open"), (std::vector<std::vector<int>>{{26}}));
  for (const char* shown : {">5<BR><SPAN class=\"sorvane-mark\">休</SPAN></TD>",
                            "title=\"こどもの日\"", "title=\"臨時休業：棚卸し\"",
                            "title=\"臨時営業\"", "</SPAN>休業日<BR>", "</SPAN>臨時営業</P>",
                            "\r\n臨時休業: 2024-05-10 棚卸し\r\n臨時営業: 2024-05-26\r\n-->\r\n"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  }
  EXPECT_TRUE(text.ends_with("-->\r\n"));

  // Off again: the page of old, though the rules are kept for the run.
  InDialog([](BusinessDaysDialog* dialog) {
    // One click is enough to switch it off, because the dialog opens with the switch as it was
    // last set.
    dialog->showCheck->click();
    dialog->okButton->click();
  });
  EXPECT_EQ(WriteThroughWindow(), page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis)));
  EXPECT_EQ(window_->calMain->BusinessKind(3, 3), koyomi::DayKind::kOpen);
  // Switching off hides the rules without clearing them, single days included, so switching on
  // again brings back the same shop.
  EXPECT_EQ(window_->BusinessDays().rules, sample::ShopRules());
}

TEST_F(BusinessDaysWindowTest, NoteShiftJisCannotHoldIsNamedAndNoFileIsWritten) {
  ChooseShopRules();
  RightClickDay(10);
  PickInDayMenu(Qt::Key_C, "♡感謝祭");
  const QString path = PathFor(QStringLiteral("heart.htm"));
  const WriteOutcome outcome = WriteTo(path);
  ASSERT_TRUE(outcome.error.shown);
  // The message quotes the whole note, so the user can tell which text has to be changed.
  EXPECT_TRUE(outcome.error.text.contains(QStringLiteral("メモ「♡感謝祭」")))
      << outcome.error.text.toStdString();
  // The file must not exist at all, not even empty: the text has to be encoded before a file is
  // made.
  EXPECT_FALSE(QFileInfo::exists(path));
  // UTF-8 holds it.
  window_->findChild<QAction*>(QStringLiteral("EncodingUtf8"))->trigger();
  SaveAs(path);
  QTest::mouseClick(window_->bbtWrite, Qt::LeftButton);
  // Takes back what the save may not have used, so that it cannot answer a dialog opened later.
  ModalDriver::CancelPending();
  EXPECT_NE(ReadFile(path).find("臨時休業: 2024-05-10 ♡感謝祭"), std::string::npos);
}

// A page that Shift_JIS cannot hold, to be written over an existing one: the
// refusal comes before any question, and the page there stays as it was.
struct UnwritableCase : NamedCase {
  void (*make)(BusinessDaysWindowTest& test, TfrmMain& window);
  const char* named;  // what the refusal names
};

// Makes the protected helpers public for the cases' functions, which are not members, as
// DayMenuTest does for its own.
class UnwritableOverAPageTest : public BusinessDaysWindowTest,
                                public testing::WithParamInterface<UnwritableCase> {
 public:
  using BusinessDaysWindowTest::ChooseShopRules;
  using BusinessDaysWindowTest::PickInDayMenu;
  using BusinessDaysWindowTest::RightClickDay;
};

TEST_P(UnwritableOverAPageTest, IsRefusedWithoutAskingToReplace) {
  const QString path = PathFor(QStringLiteral("shop.htm"));
  const std::string old = page::MakePage(ShopRequest(page::PageEncoding::kShiftJis));
  // The file to be replaced is a real page of the same shop, so the save would have a page to ask
  // about if it got that far.
  MakeFile(path, QByteArray::fromStdString(old));
  GetParam().make(*this, *window_);
  const WriteOutcome outcome = WriteTo(path);
  // The order matters to the user: a question about replacing a page that could not be written in
  // any case would be pointless.
  EXPECT_FALSE(outcome.question.shown) << outcome.question.text.toStdString();
  ASSERT_TRUE(outcome.error.shown);
  EXPECT_TRUE(outcome.error.text.contains(QString::fromUtf8(GetParam().named)))
      << outcome.error.text.toStdString();
  // Compares the whole content, so a file that was opened and cut short before the refusal would
  // be noticed.
  EXPECT_EQ(ReadFile(path), old);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnwritableOverAPageTest,
    testing::Values(UnwritableCase{{"NoteOfADay"},
                                   [](BusinessDaysWindowTest& test, TfrmMain&) {
                                     auto& self = static_cast<UnwritableOverAPageTest&>(test);
                                     self.ChooseShopRules();
                                     self.RightClickDay(10);
                                     self.PickInDayMenu(Qt::Key_C, "♡感謝祭");
                                   },
                                   "メモ「♡感謝祭」"},
                    UnwritableCase{{"FillText"},
                                   [](BusinessDaysWindowTest&, TfrmMain& w) {
                                     // This case leaves business days off: the fill text alone is
                                     // enough to make the page impossible to write.
                                     w.cbFilling->setEditText(QStringLiteral("\U0001F600"));
                                   },
                                   "「充填文字」の「\U0001F600」"}),
    CaseName());

TEST_F(BusinessDaysWindowTest, ThreeMonthsFromDecemberCloseTheYearsEnd) {
  ChooseShopRules();
  TypeOver(window_->edMonth, QStringLiteral("12"));
  // The entries carry their number of months as data, so the right one is found without relying on
  // its caption or place.
  for (QAction* months : window_->monthCountGroup->actions()) {
    if (months->data().toInt() == 3) months->trigger();
  }
  const std::string text = WrittenText();
  const std::vector<std::vector<int>> closed = DaysWithClass(text, "closed");
  // An ASSERT, because the lines below index the list by month, and going on with fewer lists
  // would read past its end.
  ASSERT_EQ(closed.size(), 3U);
  for (const int day : {29, 30, 31}) {
    // Looks for each day separately, since December also has the closed Wednesdays, Sundays and
    // Tuesdays in its list.
    EXPECT_NE(std::find(closed[0].begin(), closed[0].end(), day), closed[0].end()) << day;
  }
  // The period 12/29-1/3 runs on into January, so the second month's list has to begin with 1, 2
  // and 3.
  EXPECT_EQ(std::vector<int>(closed[1].begin(), closed[1].begin() + 3),
            (std::vector<int>{1, 2, 3}));
  EXPECT_NE(
      text.find("title=\"元日・年末年始休業\">1<BR><SPAN class=\"sorvane-mark\">休</SPAN></TD>"),
      std::string::npos);
  EXPECT_NE(text.find("title=\"年末年始休業\">3<BR><SPAN class=\"sorvane-mark\">休</SPAN></TD>"),
            std::string::npos);
}

TEST_F(BusinessDaysWindowTest, CopyAndPreviewShowTheSamePage) {
  ChooseShopRules();
  RightClickDay(10);
  PickInDayMenu(Qt::Key_C, "棚卸し");
  RightClickDay(26);
  PickInDayMenu(Qt::Key_O, "");
  // The expected page is made in UTF-8 even though the window writes Shift_JIS by default: the
  // copied page and the preview use UTF-8.
  const QString expected =
      QString::fromStdString(page::MakePage(ShopRequest(page::PageEncoding::kUtf8)));

  // Empties the clipboard first, so that a page left there by an earlier copy cannot make the test
  // pass.
  QGuiApplication::clipboard()->clear();
  window_->copyPageAction->trigger();
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->text(), expected);

  window_->previewAction->trigger();
  ASSERT_NE(window_->previewWindow, nullptr);
  const PageView* view = window_->previewWindow->pageView;
  EXPECT_EQ(view->Model(), page::PageModelOf(ShopRequest(page::PageEncoding::kUtf8)));
  QString shown;
  // The drawn texts are joined before the search, because the legend may be laid out in several
  // pieces.
  for (const DrawnText& drawnText : view->Layout().texts) shown += drawnText.text;
  EXPECT_TRUE(shown.contains(QStringLiteral("休業日"))) << "the legend is drawn";

  // The preview follows a single day set while it is open.
  RightClickDay(16);
  PickInDayMenu(Qt::Key_C, "研修");
  page::PageRequest request = ShopRequest(page::PageEncoding::kUtf8);
  request.choices.businessRules.singleDays[2024y / May / 16] = {koyomi::SingleDayKind::kClosed,
                                                                "研修"};
  EXPECT_EQ(view->Model(), page::PageModelOf(request));
  // Makes sure that the comparison above can fail. If the 16th made no difference to the model, a
  // preview that never followed would pass it as well.
  EXPECT_NE(page::PageModelOf(request), page::PageModelOf(ShopRequest(page::PageEncoding::kUtf8)))
      << "the 16th's fill shows";
}

// ---- the calendar's look, in light and dark ----

struct LookCase : NamedCase {
  QPalette (*palette)();
};

// May 2024 under the shop's rules, the 15th (a closed Wednesday) selected.
class BusinessLookTest : public testing::TestWithParam<LookCase> {
 protected:
  void SetUp() override {
    calendar_.setPalette(GetParam().palette());
    // The size is fixed because the tests read single pixels at set distances from the cells'
    // corners.
    calendar_.resize(281, 177);
    koyomi::BusinessRules rules = sample::ShopRules();
    // The 16th and 17th are ordinary open days in the sample's rules, so what is drawn there comes
    // from the half days alone.
    rules.singleDays[2024y / May / 16] = {koyomi::SingleDayKind::kMorningClosed, ""};
    rules.singleDays[2024y / May / 17] = {koyomi::SingleDayKind::kAfternoonClosed, ""};
    calendar_.SetBusinessRules(rules);
    // The picture is taken once the palette and the rules are both in place; a test that changes
    // the rules has to take a new one.
    image_ = calendar_.grab().toImage();
    colours_ = CalendarColours::From(calendar_.palette());
  }

  QRect Cell(int day) const {
    // For the 26th the index is 28, which gives column 0 and row 5, a Sunday.
    const int index = day + 2;  // 1 May is a Wednesday
    return calendar_.CellRect(index % 7, index / 7 + 1);
  }
  // The cell's background, below its mark and left of its number.
  QColor Background(int day) const {
    return image_.pixelColor(Cell(day).bottomLeft() + QPoint(3, -3));
  }
  // A pixel inside the top right corner, where a closed day's triangle stands.
  QColor Corner(int day) const { return image_.pixelColor(Cell(day).topRight() + QPoint(-2, 3)); }
  // The middle of a special opening's ring, a little further in.
  QColor RingMiddle(int day) const {
    return image_.pixelColor(Cell(day).topRight() + QPoint(-5, 5));
  }

  // Today is a fixed date and the weekday names are Japanese whatever the machine's settings, so
  // the picture does not depend on when or where the test runs.
  TCalendar calendar_{[] { return 2024y / May / 15; },
                      WeekdayNames::FromLocale(QLocale(QLocale::Japanese))};
  QImage image_;
  CalendarColours colours_;
};

TEST_P(BusinessLookTest, FillsShowAgainstAnOpenDay) {
  for (const CalendarColours::Filled* filled : {&colours_.closed, &colours_.open}) {
    // A fill is an area and has to reach just the limit for lines against an open cell. The
    // numbers on it are text and have to reach the higher demand checked below, in the Sunday and
    // Saturday inks too.
    EXPECT_GE(ContrastRatio(filled->fill, colours_.cell), kMinimumLineContrast);
    for (const QColor& ink : {filled->text, filled->sunday, filled->saturday}) {
      EXPECT_GE(ContrastRatio(ink, filled->fill), kMinimumContrast);
    }
  }
  EXPECT_NE(colours_.closed.fill.rgb(), colours_.open.fill.rgb());
  EXPECT_EQ(Background(1).rgb(), colours_.closed.fill.rgb()) << "定休日";
  EXPECT_EQ(Background(3).rgb(), colours_.closed.fill.rgb()) << "a holiday under 祝日: 休み";
  EXPECT_EQ(Background(10).rgb(), colours_.closed.fill.rgb()) << "臨時休業";
  EXPECT_EQ(Background(26).rgb(), colours_.open.fill.rgb()) << "臨時営業";
  EXPECT_EQ(Background(2).rgb(), colours_.cell.rgb()) << "an open day";
  // The 15th is closed and selected at once. The selection's background covers the closed fill, so
  // the closing is left to the corner mark to tell.
  EXPECT_EQ(Background(15).rgb(), colours_.selection.background.rgb()) << "the highlight wins";
}

TEST_P(BusinessLookTest, MarksNeedNoColour) {
  // A closed day's corner is solid in its ink; a special opening's ring leaves it empty.
  EXPECT_EQ(Corner(1).rgb(), colours_.closed.text.rgb());
  EXPECT_EQ(Corner(10).rgb(), colours_.closed.text.rgb());
  EXPECT_EQ(RingMiddle(26).rgb(), colours_.open.fill.rgb());
  EXPECT_EQ(Corner(2).rgb(), colours_.cell.rgb());
  EXPECT_EQ(Corner(15).rgb(), colours_.selection.text.rgb()) << "the selected day keeps its mark";
  int ring = 0;
  // The square searched is a third of the cell's height on each side and lies in the top right
  // corner, where the ring is drawn.
  const QRect corner(Cell(26).topRight() + QPoint(-Cell(26).height() / 3, 0),
                     QSize(Cell(26).height() / 3, Cell(26).height() / 3));
  for (int y = corner.top(); y <= corner.bottom(); ++y) {
    for (int x = corner.left(); x <= corner.right(); ++x) {
      // The comparison adds 1 for each pixel that stands out from the fill. Counting spares the
      // test from knowing the exact shape of the ring, whose edge may be smoothed.
      ring += ContrastRatio(image_.pixelColor(x, y), colours_.open.fill) >= kMinimumLineContrast;
    }
  }
  EXPECT_GT(ring, 4) << "the ring shows";
}

// 16 May closed in the morning, 17 May in the afternoon: the closed half is
// filled, the other is an open day's, and a triangle in the closed half's
// bottom corner tells it without colour.
TEST_P(BusinessLookTest, HalfDaysFillTheirClosedHalf) {
  const CalendarColours::Filled& half = colours_.half;
  EXPECT_GE(ContrastRatio(half.fill, colours_.cell), kMinimumLineContrast);
  // A half day's cell has two backgrounds, the fill and an open day's, so its inks have to be
  // readable on both.
  for (const QColor& ink : {half.text, half.sunday, half.saturday}) {
    EXPECT_GE(ContrastRatio(ink, half.fill), kMinimumContrast) << "on the fill";
    EXPECT_GE(ContrastRatio(ink, colours_.cell), kMinimumContrast) << "on the open half";
  }
  for (const QColor& other : {colours_.closed.fill, colours_.open.fill}) {
    EXPECT_NE(half.fill.rgb(), other.rgb());
  }
  // Reads the pixel at an offset from a corner. The offsets point into the cell: to the right and
  // down from the top left, to the left and up from the bottom right.
  const auto at = [this](QPoint from, QPoint by) { return image_.pixelColor(from + by).rgb(); };
  EXPECT_EQ(at(Cell(16).topLeft(), {3, 3}), half.fill.rgb()) << "the morning closed";
  EXPECT_EQ(at(Cell(16).topRight(), {-3, 3}), colours_.cell.rgb()) << "the afternoon open";
  EXPECT_EQ(at(Cell(17).topLeft(), {3, 3}), colours_.cell.rgb()) << "the morning open";
  EXPECT_EQ(at(Cell(17).topRight(), {-3, 3}), half.fill.rgb()) << "the afternoon closed";
  EXPECT_EQ(at(Cell(16).bottomLeft(), {2, -2}), half.text.rgb()) << "the morning's mark";
  EXPECT_EQ(at(Cell(17).bottomRight(), {-2, -2}), half.text.rgb()) << "the afternoon's mark";
  // The corner opposite the mark stays plain, so the mark's side tells which half is closed.
  EXPECT_EQ(at(Cell(17).bottomLeft(), {2, -2}), colours_.cell.rgb());
  EXPECT_EQ(Corner(17).rgb(), half.fill.rgb()) << "no whole-day triangle";
}

// A set chosen on 色: closed days, 臨時休業 and 臨時営業 take the hues of its
// fills, moved to show on the palette as the calendar's own are.
TEST_P(BusinessLookTest, ChosenColoursLendTheirHues) {
  koyomi::BusinessRules rules = sample::ShopRules();
  rules.colours.set = "blue";
  calendar_.SetBusinessRules(rules);
  // The picture from SetUp still shows the old colours, so the calendar is drawn again after the
  // change.
  image_ = calendar_.grab().toImage();
  const page::BusinessFills fills = page::FillsOfChoice(rules.colours);
  const auto hueOf = [&fills](koyomi::DayFill kind) {
    // Only hues are compared, because the calendar changes a colour's lightness to suit the
    // palette while the page's fill stays as chosen.
    return QColor(QString::fromStdString(fills.at(page::FillSlotOf(kind).value()))).hslHue();
  };
  struct Day {
    int day;
    koyomi::DayFill kind;
  };
  for (const Day d : {Day{1, koyomi::DayFill::kClosed}, Day{10, koyomi::DayFill::kSpecialClosing},
                      Day{26, koyomi::DayFill::kSpecialOpening}}) {
    const QColor shown = Background(d.day);
    const int apart = std::abs(shown.hslHue() - hueOf(d.kind));
    // Hues lie on a circle of 360 degrees: 356 and 2 differ by 354 as numbers but by 6 on the
    // circle, which is why the smaller way round is taken.
    EXPECT_LE(std::min(apart, 360 - apart), 8) << d.day << ": " << shown.name().toStdString();
    // Moving the lightness must have done its work: a page's fill used unchanged could vanish on a
    // light or a dark palette.
    EXPECT_GE(ContrastRatio(shown, colours_.cell), kMinimumLineContrast) << d.day;
  }
  EXPECT_NE(Background(1).rgb(), Background(10).rgb()) << "臨時休業 apart, as on the page";
}

INSTANTIATE_TEST_SUITE_P(Palettes, BusinessLookTest,
                         testing::Values(LookCase{{"Light"}, LightPalette},
                                         LookCase{{"Dark"}, DarkPalette}),
                         CaseName());

}  // namespace
