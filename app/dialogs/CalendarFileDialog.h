// -----------------------------------------------------------------------------
// File: CalendarFileDialog.h
// -----------------------------------------------------------------------------
//
// カレンダーファイルとして書き出し's first question: the months shown in the
// window, or a whole year.

#ifndef APP_DIALOGS_CALENDARFILEDIALOG_H_
#define APP_DIALOGS_CALENDARFILEDIALOG_H_

#include <QDialog>
#include <QString>

class QPushButton;
class QRadioButton;
class QSpinBox;

// Which months the calendar file holds: the months shown (named by
// `shownMonths`, 2024年5月〜7月) or January to December of a year, the
// window's year (`year`) at first.
class CalendarFileDialog : public QDialog {
  Q_OBJECT

 public:
  CalendarFileDialog(QWidget* parent, const QString& shownMonths, int year);

  QRadioButton* shownButton;  // 表示中の月(&M)
  QRadioButton* yearButton;   // 1年分(&Y)
  QSpinBox* yearBox;          // the year, taken only with 1年分
  QPushButton* okButton;
  QPushButton* cancelButton;

  [[nodiscard]] bool WholeYear() const;
  [[nodiscard]] int Year() const;
};

#endif  // APP_DIALOGS_CALENDARFILEDIALOG_H_
