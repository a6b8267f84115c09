#include "BusinessDaysDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "controls/AccessKeyText.h"
#include "controls/RadioGroup.h"
#include "look/Appearance.h"
#include "runtime/TextForPage.h"
#include "runtime/WindowPlacement.h"

namespace {

// The weekday rows, Monday first as Japanese calendars list them: c_encoding,
// the box's caption with its access key, and the weekday's name.
struct WeekdayRow {
  unsigned weekday;
  const char* caption;
  const char* name;
};
constexpr std::array<WeekdayRow, 7> kWeekdayRows{{{1, "月(&M)", "月曜"},
                                                  {2, "火(&T)", "火曜"},
                                                  {3, "水(&W)", "水曜"},
                                                  {4, "木(&H)", "木曜"},
                                                  {5, "金(&F)", "金曜"},
                                                  {6, "土(&A)", "土曜"},
                                                  {0, "日(&U)", "日曜"}}};

}  // namespace

BusinessDaysDialog::BusinessDaysDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("businessDaysDialog"));
  setWindowTitle(QStringLiteral("営業日"));
  setFont(JapaneseFont(12));
  CreateControls();
  Refresh();
  PlaceOnScreen(*this);  // Qt centres it over the main window; kept whole on the screen
}

// Made in the tab order: the switch, the weekday rows (each weekday, then its
// 第1-第5), 祝日, 休業期間, OK and キャンセル.
void BusinessDaysDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  showCheck = new QCheckBox(QStringLiteral("営業日を示す(&S)"), this);
  showCheck->setObjectName(QStringLiteral("showCheck"));
  layout->addWidget(showCheck);

  closingGroup = new QGroupBox(QStringLiteral("定休日"), this);
  closingGroup->setObjectName(QStringLiteral("closingGroup"));
  auto* grid = new QGridLayout(closingGroup);
  grid->setHorizontalSpacing(10);
  grid->addWidget(new QLabel(QStringLiteral("毎週"), closingGroup), 0, 0);
  for (int n = 1; n <= 5; ++n) {
    auto* heading = new QLabel(QStringLiteral("第%1").arg(n), closingGroup);
    grid->addWidget(heading, 0, n, Qt::AlignHCenter);
  }
  for (int row = 0; row < static_cast<int>(kWeekdayRows.size()); ++row) {
    const WeekdayRow& weekday = kWeekdayRows[static_cast<std::size_t>(row)];
    const QString name = QString::fromUtf8(weekday.name);
    QCheckBox*& weekly = weeklyChecks[weekday.weekday];
    weekly = new QCheckBox(QString::fromUtf8(weekday.caption), closingGroup);
    weekly->setObjectName(QStringLiteral("weeklyCheck%1").arg(weekday.weekday));
    weekly->setAccessibleName(QStringLiteral("毎週") + name);
    grid->addWidget(weekly, row + 1, 0);
    connect(weekly, &QCheckBox::toggled, this, &BusinessDaysDialog::Refresh);
    for (int n = 1; n <= 5; ++n) {
      QCheckBox*& nth = nthChecks[weekday.weekday][static_cast<std::size_t>(n - 1)];
      nth = new QCheckBox(closingGroup);
      nth->setObjectName(QStringLiteral("nthCheck%1_%2").arg(weekday.weekday).arg(n));
      nth->setAccessibleName(QStringLiteral("第%1").arg(n) + name);
      grid->addWidget(nth, row + 1, n, Qt::AlignHCenter);
      connect(nth, &QCheckBox::toggled, this, [this, w = weekday.weekday, n](bool checked) {
        if (refreshing_) return;
        nthOwn_[w][static_cast<std::size_t>(n - 1)] = checked;
      });
    }
  }
  // The weekday rows on the left, 祝日 and 休業期間 on the right: a dialog no taller
  // than a 1366 x 768 screen has room for at 200 %.
  auto* columns = new QHBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addWidget(closingGroup);
  columns->addLayout(right);
  layout->addLayout(columns);

  holidaysGroup = new RadioGroup(QStringLiteral("祝日"),
                                 {QStringLiteral("休み(&K)"), QStringLiteral("営業(&E)")}, this);
  holidaysGroup->setObjectName(QStringLiteral("holidaysGroup"));
  right->addWidget(holidaysGroup);

  periodsLabel = new QLabel(QStringLiteral("休業期間(&P): 1行に1つ"), this);
  periodsEdit = new QPlainTextEdit(this);
  periodsEdit->setObjectName(QStringLiteral("periodsEdit"));
  periodsEdit->setAccessibleName(QStringLiteral("休業期間"));
  periodsEdit->setTabChangesFocus(true);  // Tab goes on; Enter starts a new line
  periodsEdit->setPlaceholderText(QStringLiteral("12/29-1/3 年末年始休業"));
  periodsEdit->setFixedHeight(periodsEdit->fontMetrics().lineSpacing() * 4 +
                              2 * periodsEdit->frameWidth() + 8);
  periodsLabel->setBuddy(periodsEdit);
  const QString example =
      QStringLiteral("例: 12/29-1/3 年末年始休業、8/13～8/16 夏季休業、5/19 創立記念日");
  periodsHint = new QLabel(example, this);
  periodsHint->setWordWrap(true);
  periodsEdit->setAccessibleDescription(example);
  periodsEdit->setMinimumWidth(periodsEdit->fontMetrics().horizontalAdvance(
      QStringLiteral("12/29-1/3 年末年始休業・夏季休業")));
  right->addWidget(periodsLabel);
  right->addWidget(periodsEdit);
  right->addWidget(periodsHint);
  right->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  okButton = new QPushButton(QStringLiteral("OK"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);  // Enter anywhere but in the 休業期間 box
  cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  layout->addLayout(buttons);

  connect(showCheck, &QCheckBox::toggled, this, &BusinessDaysDialog::Refresh);
  connect(okButton, &QPushButton::clicked, this, &BusinessDaysDialog::AcceptRequested);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void BusinessDaysDialog::Load(const BusinessDaysForm& form) {
  nthOwn_ = form.nth;  // first: the boxes' toggles below refresh the nth boxes from it
  showCheck->setChecked(form.shown);
  for (unsigned w = 0; w < 7; ++w) weeklyChecks[w]->setChecked(form.weekly[w]);
  holidaysGroup->SetItemIndex(form.holidaysClosed ? 0 : 1);
  periodsEdit->setPlainText(QString::fromStdString(form.periodLines));
  Refresh();
}

BusinessDaysForm BusinessDaysDialog::Form() const {
  BusinessDaysForm form;
  form.shown = showCheck->isChecked();
  for (unsigned w = 0; w < 7; ++w) form.weekly[w] = weeklyChecks[w]->isChecked();
  form.nth = nthOwn_;
  form.holidaysClosed = holidaysGroup->ItemIndex() == 0;
  form.periodLines = TextForPage(periodsEdit->toPlainText());
  return form;
}

void BusinessDaysDialog::Refresh() {
  const BusinessDaysForm form = Form();
  refreshing_ = true;
  for (QWidget* rules : std::initializer_list<QWidget*>{closingGroup, holidaysGroup, periodsLabel,
                                                        periodsEdit, periodsHint}) {
    rules->setEnabled(form.shown);
  }
  for (unsigned w = 0; w < 7; ++w) {
    for (int n = 1; n <= 5; ++n) {
      QCheckBox* box = nthChecks[w][static_cast<std::size_t>(n - 1)];
      const NthBoxLook look = NthBoxOf(form, w, n);
      box->setChecked(look.checked);
      box->setEnabled(look.enabled);
    }
  }
  refreshing_ = false;
}

void BusinessDaysDialog::ShowFaultyLine(const int line) {
  const QTextBlock block = periodsEdit->document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  periodsEdit->setTextCursor(cursor);
  periodsEdit->setFocus(Qt::OtherFocusReason);
}

bool BusinessDaysDialog::ConfirmPeriod(const PeriodQuestion& question) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("営業日"),
                  QString::fromStdString(question.question), QMessageBox::Yes | QMessageBox::No,
                  this);
  box.setObjectName(QStringLiteral("periodQuestion"));
  box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
  box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
  box.setDefaultButton(QMessageBox::No);  // most likely two dates the wrong way round
  PlaceOnScreen(box);
  NameWithoutAccessKeys(&box);
  if (box.exec() == QMessageBox::Yes) return true;
  ShowFaultyLine(question.line);
  return false;
}
