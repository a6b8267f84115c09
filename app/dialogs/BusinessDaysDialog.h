// -----------------------------------------------------------------------------
// File: BusinessDaysDialog.h
// -----------------------------------------------------------------------------
//
// 書式 → 営業日: the dialog of the business days' rules.

#ifndef APP_DIALOGS_BUSINESSDAYSDIALOG_H_
#define APP_DIALOGS_BUSINESSDAYSDIALOG_H_

#include <QDialog>
#include <array>

#include "runtime/BusinessDaysForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class RadioGroup;

// 書式 → 営業日: the business days' rules, shown modally from the main
// window. It holds widgets and wiring only: Load shows a form, Form reads it
// back, and OK only asks (AcceptRequested) so that the main window can read
// the 休業期間 lines and keep the dialog open, at the faulty line, while they
// cannot be read. Esc or キャンセル leaves everything as it was.
class BusinessDaysDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BusinessDaysDialog(QWidget* parent);

  QCheckBox* showCheck;  // 営業日を示す(&S), the switch for everything below
  // 定休日, 半日休 and 呼び名, a page each: a dialog no larger than a 1366 x 768
  // screen has room for at 200 %.
  QTabWidget* rulesTabs;
  QGroupBox* closingGroup;
  // Weekday rows from Monday to Sunday; indices are c_encoding ([0] Sunday).
  std::array<QCheckBox*, 7> weeklyChecks{};
  std::array<std::array<QCheckBox*, 5>, 7> nthChecks{};  // [weekday][n - 1]
  // 半日休: the same rows, each with its half (午前, 午後).
  QWidget* halfPage;
  std::array<QCheckBox*, 7> halfWeeklyChecks{};
  std::array<std::array<QCheckBox*, 5>, 7> halfNthChecks{};
  std::array<QComboBox*, 7> halfCombos{};
  // 呼び名: a kind of business's words, or the user's, in koyomi::kWordFields' order.
  QComboBox* presetCombo;
  std::array<QLineEdit*, 7> wordEdits{};
  // 色: one of the page's colour sets or 自分の色 (the last item), and a swatch
  // per kind of day that has a fill, in page::kFillKinds' order: its word on
  // its fill. A swatch opens the colour dialog; a colour picked there is the
  // user's own.
  QComboBox* colourCombo;
  std::array<QPushButton*, 3> swatchButtons{};
  RadioGroup* holidaysGroup;  // 祝日: 休み / 営業
  QLabel* periodsLabel;
  QPlainTextEdit* periodsEdit;
  QLabel* periodsHint;
  QPushButton* okButton;
  QPushButton* cancelButton;

  void Load(const BusinessDaysForm& form);
  [[nodiscard]] BusinessDaysForm Form() const;
  // Puts the cursor on the 休業期間 box's `line` (from 1), selected.
  void ShowFaultyLine(int line);
  // Asks `question` (はい/いいえ, いいえ the default); いいえ selects its line.
  // True for はい.
  [[nodiscard]] bool ConfirmPeriod(const PeriodQuestion& question);
  // Shows the 色 page, where colours the page cannot use are mended.
  void ShowColourPage();

 signals:
  void AcceptRequested();

 private:
  void CreateControls();
  QWidget* CreateHalfDays();
  QWidget* CreateWords();
  QWidget* CreateColours();
  void ShowColours();                   // the set or 自分の色, and each swatch's word and fill
  void ChooseColourSet(int index);      // colourCombo's item `index` taken
  void PickColour(std::size_t swatch);  // the colour dialog for a swatch's kind
  void Refresh();     // enables and checks the boxes as the switch and weekdays say
  void ShowPreset();  // the preset that the word boxes hold, or その他

  std::array<std::array<bool, 5>, 7> nthOwn_{};  // the nth boxes as the user set them
  std::array<bool, 7> halfWeeklyOwn_{};          // and the half-day boxes
  std::array<std::array<bool, 5>, 7> halfNthOwn_{};
  bool refreshing_ = false;
  koyomi::ColourChoice colours_;  // as the 色 page shows it
};

#endif  // APP_DIALOGS_BUSINESSDAYSDIALOG_H_
