#ifndef APP_TBUSINESSDAYSDIALOG_H_
#define APP_TBUSINESSDAYSDIALOG_H_

#include <QDialog>
#include <array>

#include "runtime/BusinessDaysForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TRadioGroup;

// 書式 → 営業日: the business days' rules, shown modally from the main
// window. It holds widgets and wiring only: Load shows a form, Form reads it
// back, and OK only asks (AcceptRequested) so that the main window can read
// the 休業期間 lines and keep the dialog open, at the faulty line, while they
// cannot be read. Esc or キャンセル leaves everything as it was.
class TBusinessDaysDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TBusinessDaysDialog(QWidget* parent);

  QCheckBox* ckShow;  // 営業日を示す(&S), the switch for everything below
  QGroupBox* gbClosing;
  // Weekday rows from Monday to Sunday; indices are c_encoding ([0] Sunday).
  std::array<QCheckBox*, 7> ckWeekly{};
  std::array<std::array<QCheckBox*, 5>, 7> ckNth{};  // [weekday][n - 1]
  TRadioGroup* rgHolidays;                           // 祝日: 休み / 営業
  QLabel* lbPeriods;
  QPlainTextEdit* edPeriods;
  QLabel* lbPeriodsHint;
  QPushButton* bbtOK;
  QPushButton* bbtCancel;

  void Load(const BusinessDaysForm& form);
  [[nodiscard]] BusinessDaysForm Form() const;
  // Puts the cursor on the 休業期間 box's `line` (from 1), selected.
  void ShowFaultyLine(int line);

 signals:
  void AcceptRequested();

 private:
  void CreateControls();
  void Refresh();  // enables and checks the boxes as the switch and weekdays say

  std::array<std::array<bool, 5>, 7> nthOwn_{};  // the nth boxes as the user set them
  bool refreshing_ = false;
};

#endif  // APP_TBUSINESSDAYSDIALOG_H_
