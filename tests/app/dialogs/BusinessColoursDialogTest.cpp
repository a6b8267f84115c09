// The 営業日 dialog's 色 page through the real window: a colour set picked
// reaches the page's fills and comment; own colours picked in the colour
// dialog are held to the page's rule before they are taken, and those taken
// come back with 開く.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <chrono>
#include <string>
#include <vector>

#include "BusinessDaysCommands.h"
#include "CaseName.h"
#include "OpenCommand.h"
#include "app/MainWindowFixture.h"
#include "app/ModalDriver.h"
#include "dialogs/BusinessDaysDialog.h"
#include "dialogs/ErrorBox.h"
#include "page/BusinessColours.h"
#include "page/encoding/ShiftJis.h"

namespace {

using namespace std::chrono;

// The swatches, in page::kFillKinds' order.
constexpr std::size_t kClosedSwatch = 0;
constexpr std::size_t kOpeningSwatch = 1;
constexpr std::size_t kClosingSwatch = 2;
// 自分の色, after the page's sets.
constexpr int kOwnColoursItem = static_cast<int>(page::kColourSets.size());

class BusinessColoursDialogTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ActivateWindow();
  }

  // 営業日を示す and 毎週水曜, so that May 2024 has closed days to fill; then the 色 page.
  static void ShowWednesdaysAndColours(BusinessDaysDialog* dialog) {
    dialog->showCheck->click();
    dialog->weeklyChecks[Wednesday.c_encoding()]->click();
    dialog->rulesTabs->setCurrentWidget(dialog->colourCombo->parentWidget());
  }

  // Clicks the swatch and picks `colour` in the colour dialog, with its OK.
  static void PickColour(BusinessDaysDialog* dialog, std::size_t swatch, const char* colour) {
    bool asked = false;
    ModalDriver::OnNext<QColorDialog>([&asked, colour](QColorDialog* pick) {
      asked = true;
      pick->setCurrentColor(QColor(QString::fromLatin1(colour)));
      auto* buttons = pick->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      buttons->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(dialog->swatchButtons[swatch], Qt::LeftButton);
    ModalDriver::CancelPending();
    EXPECT_TRUE(asked);
  }

  std::string WrittenText() { return page::DecodeShiftJis(WriteThroughWindow()); }
};

// ---- a set ----

struct SetCase : NamedCase {
  int downs;  // Down keys on 色の組 from 標準
};

class ColourSetTest : public BusinessColoursDialogTest,
                      public testing::WithParamInterface<SetCase> {};

TEST_P(ColourSetTest, PickedSetFillsThePageAndItsComment) {
  const page::ColourSet& set = page::kColourSets.at(static_cast<std::size_t>(GetParam().downs));
  InDialog([](BusinessDaysDialog* dialog) {
    ShowWednesdaysAndColours(dialog);
    dialog->colourCombo->setFocus();
    for (int i = 0; i < GetParam().downs; ++i) QTest::keyClick(dialog->colourCombo, Qt::Key_Down);
    QTest::keyClick(dialog->colourCombo, Qt::Key_Return);
  });
  const koyomi::ColourChoice& colours = window_->BusinessDays().rules.colours;
  EXPECT_TRUE(colours.own.empty());
  const std::string page = WrittenText();
  // 15 May 2024 is a Wednesday: its cell takes the set's closed fill.
  EXPECT_NE(page.find(std::string("background-color:") + page::FillsOf(set)[0]), std::string::npos)
      << page;
  if (&set == &page::kColourSets.front()) {
    EXPECT_EQ(colours, koyomi::ColourChoice{}) << "the default set is no choice";
    EXPECT_NE(page.find("<!-- makesorvane 営業日 1\r\n"), std::string::npos)
        << "older copies still read it";
    EXPECT_EQ(page.find("\r\n色"), std::string::npos);
  } else {
    EXPECT_EQ(colours.set, set.id);
    EXPECT_NE(page.find("<!-- makesorvane 営業日 2\r\n"), std::string::npos);
    EXPECT_NE(page.find("\r\n色: " + std::string(set.id) + "\r\n"), std::string::npos) << page;
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, ColourSetTest,
                         testing::Values(SetCase{{"Standard"}, 0}, SetCase{{"Blue"}, 1},
                                         SetCase{{"Grey"}, 2}),
                         CaseName());

// ---- own colours ----

struct FaultCase : NamedCase {
  std::size_t swatch;
  const char* colour;
  std::vector<const char*> said;  // what the message names: the kinds and the rule
};

class OwnColourFaultTest : public BusinessColoursDialogTest,
                           public testing::WithParamInterface<FaultCase> {};

// The colour is refused at OK with the fault named, the dialog stays open on
// its 色 page, and nothing changes until the colours are mended.
TEST_P(OwnColourFaultTest, IsRefusedNamingTheFault) {
  ModalDriver::MessageRecord error;
  bool openAfterError = false;
  bool onColourPage = false;
  InDialog([&](BusinessDaysDialog* dialog) {
    ShowWednesdaysAndColours(dialog);
    PickColour(dialog, GetParam().swatch, GetParam().colour);
    EXPECT_EQ(dialog->colourCombo->currentIndex(), kOwnColoursItem);
    dialog->rulesTabs->setCurrentIndex(0);
    ModalDriver::Answer(QMessageBox::Ok, &error);
    dialog->okButton->click();
    openAfterError = dialog->isVisible();
    onColourPage = dialog->rulesTabs->currentWidget() == dialog->colourCombo->parentWidget();
    EXPECT_EQ(window_->BusinessDays(), BusinessDaysChoice{}) << "nothing changed yet";
    // Back to the default set: taken.
    dialog->colourCombo->setFocus();
    QTest::keyClick(dialog->colourCombo, Qt::Key_Home);
    dialog->okButton->click();
  });
  EXPECT_TRUE(error.shown);
  for (const char* said : GetParam().said) {
    EXPECT_TRUE(error.text.contains(QString::fromUtf8(said)))
        << said << ": " << error.text.toStdString();
  }
  EXPECT_TRUE(openAfterError);
  EXPECT_TRUE(onColourPage);
  EXPECT_TRUE(window_->BusinessDays().shown);
  EXPECT_EQ(window_->BusinessDays().rules.colours, koyomi::ColourChoice{});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OwnColourFaultTest,
    testing::Values(
        FaultCase{
            {"TooDarkForItsText"}, kClosedSwatch, "#E06060", {"休業日", "#E06060", "コントラスト"}},
        FaultCase{{"SameGreyAsClosed"}, kOpeningSwatch, "#F9C8F4", {"休業日と臨時営業", "白黒"}},
        FaultCase{
            {"LikeWhiteInProtanopia"}, kOpeningSwatch, "#CCFCF9", {"臨時営業と営業日", "1型色覚"}},
        FaultCase{{"LikeClosedInDeuteranopia"},
                  kOpeningSwatch,
                  "#D8E9D2",
                  {"休業日と臨時営業", "2型色覚"}},
        FaultCase{{"LikeOpeningInTritanopia"},
                  kClosingSwatch,
                  "#D9EAE5",
                  {"臨時営業と臨時休業", "3型色覚"}},
        FaultCase{{"LikeWhite"}, kOpeningSwatch, "#FBFEFC", {"臨時営業と営業日", "通常の色覚"}}),
    CaseName());

TEST_F(BusinessColoursDialogTest, OwnColourThatPassesIsTakenAndOpensAgain) {
  constexpr const char* kColour = "#D9E6F4";  // a pale blue for 臨時休業
  QString shownName;
  InDialog([&](BusinessDaysDialog* dialog) {
    ShowWednesdaysAndColours(dialog);
    PickColour(dialog, kClosingSwatch, kColour);
    shownName = dialog->swatchButtons[kClosingSwatch]->accessibleName();
    dialog->okButton->click();
  });
  EXPECT_EQ(shownName, QStringLiteral("臨時休業の色 ") + kColour);
  koyomi::ColourChoice chosen;
  chosen.own[koyomi::DayFill::kSpecialClosing] = kColour;
  EXPECT_EQ(window_->BusinessDays().rules.colours, chosen);

  const QString path = PathFor(QStringLiteral("colours.htm"));
  EXPECT_FALSE(WriteTo(path).error.shown);
  EXPECT_NE(page::DecodeShiftJis(ReadFile(path))
                .find(std::string("\r\n色 臨時休業: ") + kColour + "\r\n"),
            std::string::npos);

  RecreateWindow(kToday);
  ModalDriver::OnNext<QFileDialog>([path](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  });
  window_->openCommand->openAction->trigger();
  ModalDriver::CancelPending();
  EXPECT_EQ(window_->BusinessDays().rules.colours, chosen);
  InDialog([&](BusinessDaysDialog* dialog) {
    EXPECT_EQ(dialog->colourCombo->currentIndex(), kOwnColoursItem);
    EXPECT_EQ(dialog->swatchButtons[kClosingSwatch]->accessibleName(),
              QStringLiteral("臨時休業の色 ") + kColour);
    dialog->reject();
  });
}

}  // namespace
