// 終了, its menu entry and the window's close button: 営業日 work that no page
// keeps is asked about first, はい quits, いいえ (the default, and Esc) stays.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "BusinessDaysCommands.h"
#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "OpenCommand.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "controls/TCalendar.h"
#include "dialogs/BusinessDaysDialog.h"
#include "page/MakePage.h"

namespace {

using MessageRecord = ModalDriver::MessageRecord;

// Compared whole with the box's text, so a change of the wording must be made here too.
const QString kQuestion =
    QStringLiteral("書き出していない営業日の設定は、終了すると失われます。終了しますか？");

// Sets up 営業日 work in the window, then quits and records the question. The helpers and the
// fixture's members are public here because the lambdas in the case tables are not members and
// reach them through a reference.
class QuitCommandTest : public MainWindowFixture {
 public:
  using MainWindowFixture::MakeFile;
  using MainWindowFixture::window_;
  using MainWindowFixture::WriteThroughWindow;

  // 営業日 set in the dialog and OK.
  void ChooseBusinessDays(const BusinessDaysChoice& choice) {
    // The choice is captured by value, so the handler has its own copy. It is set before the
    // trigger, which does not return while the dialog is open.
    ModalDriver::OnNext<BusinessDaysDialog>([choice](BusinessDaysDialog* dialog) {
      dialog->Load(FormOf(choice));
      dialog->okButton->click();
    });
    window_->businessDaysCommands->businessDaysAction->trigger();
    ModalDriver::CancelPending();
    // Checks that the dialog was really accepted with this switch, before a test builds on it.
    ASSERT_EQ(window_->BusinessDays().shown, choice.shown);
  }

  // The shop's weekly rules, 営業日を示す on.
  void ChooseShopRules() {
    koyomi::BusinessRules rules = sample::ShopRules();
    // Without the sample's single days, a single day found later comes from CloseSelectedDay,
    // whose check counts on that.
    rules.singleDays.clear();
    ChooseBusinessDays({true, rules});
  }

  // 臨時休業 with its note on the calendar's selected day, through the day menu's entry.
  void CloseSelectedDay(const QString& note) {
    ModalDriver::OnNext<QInputDialog>([note](QInputDialog* ask) {
      ask->setTextValue(note);
      ask->accept();
    });
    window_->businessDaysCommands->dayClosedAction->trigger();
    ModalDriver::CancelPending();
    // One entry under the calendar's selected date proves that the note was accepted and the
    // closure stored.
    ASSERT_EQ(window_->BusinessDays().rules.singleDays.count(window_->calMain->Date()), 1U);
  }

  void OpenPage(const QString& path) {
    ModalDriver::OnNext<QFileDialog>([path](QFileDialog* dialog) {
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // Waits for the name box to have the focus, so the path is set and Return pressed once the
      // dialog is ready for them.
      ASSERT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }));
      name->setText(path);
      QTest::keyClick(name, Qt::Key_Return);
    });
    window_->openCommand->openAction->trigger();
    ModalDriver::CancelPending();
  }

  // Quits by pressing 終了 and answers a question, if one comes, with `key`;
  // returns what it showed.
  MessageRecord QuitAnswering(Qt::Key key, void (*quit)(TfrmMain&) = PressEnd) {
    // Stays at its default if no question comes, and the callers read that as not shown. The
    // handler records the box before pressing the key, since the key closes it.
    MessageRecord question;
    ModalDriver::OnNext<QMessageBox>([&question, key](QMessageBox* box) {
      question = ModalDriver::Record(box);
      QTest::keyClick(box, key);
    });
    quit(*window_);
    ModalDriver::CancelPending();
    return question;
  }

  static void PressEnd(TfrmMain& window) { QTest::mouseClick(window.bbtEnd, Qt::LeftButton); }
};

// ---- how the user quits ----

struct QuitCase : NamedCase {
  // A plain function pointer, so the lambdas capture nothing and get the window as an argument,
  // which does not exist yet when the cases are listed.
  void (*quit)(TfrmMain& window);
};

class QuitWayTest : public QuitCommandTest, public testing::WithParamInterface<QuitCase> {};

// The rules are set once and the window is then asked to quit three times, so this also shows that
// a refused quit leaves the question standing for the next one.
TEST_P(QuitWayTest, AsksWhileRulesAreUnwrittenAndOnlyYesQuits) {
  ChooseShopRules();
  // Esc and Enter (the default, いいえ) both keep the window and the rules.
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key == Qt::Key_Escape ? "Esc" : "Enter");
    const MessageRecord question = QuitAnswering(key, GetParam().quit);
    ASSERT_TRUE(question.shown);
    EXPECT_EQ(question.icon, QMessageBox::Warning);
    EXPECT_EQ(question.title, QStringLiteral("警告"));
    EXPECT_EQ(question.text, kQuestion);
    EXPECT_EQ(question.buttons, QStringList({"はい(&Y)", "いいえ(&N)"}));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->BusinessDays().shown);
  }
  // Y is the access key of はい(&Y). This comes last because the window is gone afterwards.
  const MessageRecord yes = QuitAnswering(Qt::Key_Y, GetParam().quit);
  EXPECT_TRUE(yes.shown);
  EXPECT_FALSE(window_->isVisible()) << "はい (Y) quits";
}

// The same expectations hold for the three ways, so a way that skips the question fails here.
INSTANTIATE_TEST_SUITE_P(
    Ways, QuitWayTest,
    testing::Values(QuitCase{{"EndButton"}, QuitCommandTest::PressEnd},
                    QuitCase{{"ExitMenuEntry"}, [](TfrmMain& w) { w.exitAction->trigger(); }},
                    // What the window system's close button asks for.
                    QuitCase{{"CloseButton"}, [](TfrmMain& w) { w.windowHandle()->close(); }}),
    CaseName());

// ---- when it asks ----

struct QuitSituationCase : NamedCase {
  // Brings the window into the situation. The folder is the test's own, for cases that need a
  // file.
  void (*before)(QuitCommandTest& test, const QString& folder);
  bool asks;
};

class QuitSituationTest : public QuitCommandTest,
                          public testing::WithParamInterface<QuitSituationCase> {};

// The answer is N, so the window's visibility tells the two outcomes apart: asked, it stays; not
// asked, it closes.
TEST_P(QuitSituationTest, AsksOnlyForRulesNoPageKeeps) {
  GetParam().before(*this, PathFor(QString()));
  // Taken before quitting and compared afterwards, since neither the question nor its answer may
  // change the rules.
  const BusinessDaysChoice held = window_->BusinessDays();
  const MessageRecord question = QuitAnswering(Qt::Key_N);
  EXPECT_EQ(question.shown, GetParam().asks) << question.text.toStdString();
  EXPECT_EQ(window_->isVisible(), GetParam().asks) << "いいえ stays; no question quits";
  EXPECT_EQ(window_->BusinessDays(), held);
}

// The cases turn on whether the rules now held are also in a page: read from one or written to one
// they are kept, but changed later, or written with the switch off, they are not.
INSTANTIATE_TEST_SUITE_P(
    Situations, QuitSituationTest,
    testing::Values(
        QuitSituationCase{{"NothingSet"}, [](QuitCommandTest&, const QString&) {}, false},
        QuitSituationCase{{"RulesWritten"},
                          [](QuitCommandTest& t, const QString&) {
                            t.ChooseShopRules();
                            // A single day as well as the weekly rules, so the write is shown to
                            // keep both kinds.
                            t.CloseSelectedDay(QStringLiteral("棚卸し"));
                            (void)t.WriteThroughWindow();
                          },
                          false},
        QuitSituationCase{{"ShopPageOpened"},
                          [](QuitCommandTest& t, const QString& folder) {
                            // A page that already carries the shop's rules is made and opened. The
                            // window then holds rules nobody has written from it, yet the file
                            // keeps them.
                            page::PageRequest shop = sample::May2024();
                            shop.choices.businessDays = true;
                            shop.choices.businessRules = sample::ShopRules();
                            const QString path = folder + QStringLiteral("/shop.htm");
                            QuitCommandTest::MakeFile(
                                path, QByteArray::fromStdString(page::MakePage(shop)));
                            t.OpenPage(path);
                            ASSERT_EQ(t.window_->BusinessDays().rules, sample::ShopRules());
                          },
                          false},
        QuitSituationCase{{"SwitchAloneTurnedOn"},
                          [](QuitCommandTest& t, const QString&) {
                            // The switch is on but the rules are the empty defaults, so quitting
                            // loses nothing worth a question.
                            t.ChooseBusinessDays({true, {}});
                          },
                          false},
        QuitSituationCase{
            {"RulesSet"}, [](QuitCommandTest& t, const QString&) { t.ChooseShopRules(); }, true},
        QuitSituationCase{{"DayClosedAfterTheWrite"},
                          [](QuitCommandTest& t, const QString&) {
                            t.ChooseShopRules();
                            (void)t.WriteThroughWindow();
                            // The page written a line above lacks this closure, so the rules held
                            // and the rules kept differ again.
                            t.CloseSelectedDay(QStringLiteral("棚卸し"));
                          },
                          true},
        QuitSituationCase{{"WrittenWithTheSwitchOff"},
                          [](QuitCommandTest& t, const QString&) {
                            // With the switch off the written page leaves the rules out, while the
                            // window still holds them: a write alone does not count as keeping
                            // them.
                            koyomi::BusinessRules rules = sample::ShopRules();
                            rules.singleDays.clear();
                            t.ChooseBusinessDays({false, rules});
                            (void)t.WriteThroughWindow();  // the page holds no rules
                          },
                          true}),
    CaseName());

}  // namespace
