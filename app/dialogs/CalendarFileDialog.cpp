/*
 * Asks whether the calendar file is to cover the months shown or a whole year, and holds the
 * answer in its widgets. The constructor builds everything; afterwards the caller reads WholeYear,
 * and Year where that is true.
 */
#include "CalendarFileDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/AccessKeyText.h"
#include "dialogs/ExportDialogs.h"
#include "look/Appearance.h"
#include "page/PageRequest.h"
#include "runtime/WindowPlacement.h"

CalendarFileDialog::CalendarFileDialog(QWidget* parent, const QString& shownMonths, int year)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("calendarFileDialog"));
  setWindowTitle(QStringLiteral("カレンダーファイルとして書き出し"));
  setFont(JapaneseFont(12));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* choices = new QGridLayout;
  shownButton = new QRadioButton(QStringLiteral("表示中の月(&M) (%1)").arg(shownMonths), this);
  shownButton->setObjectName(QStringLiteral("shownButton"));
  // The two buttons share a parent, so checking one unchecks the other.
  shownButton->setChecked(true);
  yearButton = new QRadioButton(QStringLiteral("1年分(&Y)"), this);
  yearButton->setObjectName(QStringLiteral("yearButton"));
  yearBox = new QSpinBox(this);
  yearBox->setObjectName(QStringLiteral("yearBox"));
  // The range comes before the value: a spin box starts with 0 to 99 and would cut 2024 to 99.
  yearBox->setRange(page::kFirstPageYear, page::kLastPageYear);
  yearBox->setValue(year);
  yearBox->setSuffix(QStringLiteral("年"));
  yearBox->setAccessibleName(QStringLiteral("年"));
  // Set by hand, because `toggled` is sent only on a change and yearButton starts unchecked.
  yearBox->setEnabled(false);
  connect(yearButton, &QRadioButton::toggled, yearBox, &QSpinBox::setEnabled);
  choices->addWidget(shownButton, 0, 0, 1, 2);
  choices->addWidget(yearButton, 1, 0);
  choices->addWidget(yearBox, 1, 1);
  layout->addLayout(choices);

  const DialogButtons buttons = AddDialogButtons(*this, *layout);
  okButton = buttons.ok;
  cancelButton = buttons.cancel;

  NameWithoutAccessKeys(this);
  PlaceOnScreen(*this);
}

bool CalendarFileDialog::WholeYear() const {
  return yearButton->isChecked();
}

int CalendarFileDialog::Year() const {
  // Returns the year even while the box is disabled, so it means something only when WholeYear is
  // true.
  return yearBox->value();
}
