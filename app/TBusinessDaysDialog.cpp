/*
 * Edits the business day rules as a BusinessDaysForm: Load puts a form into the controls and Form
 * reads one back. The 第1-第5 boxes show a look that NthBoxOf derives from the whole form, so the
 * ticks the user made in them are kept apart in nthOwn_. Refresh works that look out again after a
 * load and whenever 営業日を示す or a weekly box changes. While it does so, refreshing_ keeps its own
 * changes to the boxes from being stored as the user's.
 */
#include "TBusinessDaysDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "controls/TRadioGroup.h"
#include "look/Appearance.h"
#include "runtime/WindowPlacement.h"

namespace {

// The weekday rows, Monday first as Japanese calendars list them: c_encoding,
// the box's caption with its access key, and the weekday's name.
struct WeekdayRow {
  // Index into ckWeekly, ckNth, nthOwn_ and the form's arrays, 0 for Sunday to 6 for Saturday; it
  // is not the row's place in the grid.
  unsigned weekday;
  const char* caption;
  const char* name;
};
// The access keys must differ from each other and from S, K, E and P, used elsewhere in the
// dialog: a letter used twice no longer works its control directly.
constexpr std::array<WeekdayRow, 7> kWeekdayRows{{{1, "月(&M)", "月曜"},
                                                  {2, "火(&T)", "火曜"},
                                                  {3, "水(&W)", "水曜"},
                                                  {4, "木(&H)", "木曜"},
                                                  {5, "金(&F)", "金曜"},
                                                  {6, "土(&A)", "土曜"},
                                                  {0, "日(&U)", "日曜"}}};

}  // namespace

TBusinessDaysDialog::TBusinessDaysDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("dlgBusinessDays"));
  setWindowTitle(QStringLiteral("営業日"));
  setFont(JapaneseFont(12));
  CreateControls();
  // Needs every control made, since it reads them all through Form; it sets the enabled states
  // before the dialog is first seen.
  Refresh();
  PlaceOnScreen(*this);  // Qt centres it over the main window; kept whole on the screen
}

// Made in the tab order: the switch, the weekday rows (each weekday, then its
// 第1-第5), 祝日, 休業期間, OK and キャンセル.
void TBusinessDaysDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  // Holds the dialog at the size its contents need, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  ckShow = new QCheckBox(QStringLiteral("営業日を示す(&S)"), this);
  ckShow->setObjectName(QStringLiteral("ckShow"));
  layout->addWidget(ckShow);

  gbClosing = new QGroupBox(QStringLiteral("定休日"), this);
  gbClosing->setObjectName(QStringLiteral("gbClosing"));
  auto* grid = new QGridLayout(gbClosing);
  grid->setHorizontalSpacing(10);
  grid->addWidget(new QLabel(QStringLiteral("毎週"), gbClosing), 0, 0);
  // Column 0 holds the weekly boxes, so the nth column is simply n; row 0 holds the headings, so
  // weekday rows start at 1.
  for (int n = 1; n <= 5; ++n) {
    auto* heading = new QLabel(QStringLiteral("第%1").arg(n), gbClosing);
    grid->addWidget(heading, 0, n, Qt::AlignHCenter);
  }
  for (int row = 0; row < static_cast<int>(kWeekdayRows.size()); ++row) {
    const WeekdayRow& weekday = kWeekdayRows[static_cast<std::size_t>(row)];
    const QString name = QString::fromUtf8(weekday.name);
    // A reference to the array's slot, so the assignment below fills the member. The first row,
    // Monday, fills slot 1, and the last, Sunday, slot 0.
    QCheckBox*& weekly = ckWeekly[weekday.weekday];
    weekly = new QCheckBox(QString::fromUtf8(weekday.caption), gbClosing);
    weekly->setObjectName(QStringLiteral("ckWeekly%1").arg(weekday.weekday));
    weekly->setAccessibleName(QStringLiteral("毎週") + name);
    grid->addWidget(weekly, row + 1, 0);
    // From here until this method ends no weekly box may be toggled: Refresh would read rgHolidays
    // and edPeriods, which are made further down.
    connect(weekly, &QCheckBox::toggled, this, &TBusinessDaysDialog::Refresh);
    for (int n = 1; n <= 5; ++n) {
      // n counts from 1 and the array from 0: the box for 第3水曜 is ckNth[3][2], with the object
      // name ckNth3_3.
      QCheckBox*& nth = ckNth[weekday.weekday][static_cast<std::size_t>(n - 1)];
      nth = new QCheckBox(gbClosing);
      nth->setObjectName(QStringLiteral("ckNth%1_%2").arg(weekday.weekday).arg(n));
      nth->setAccessibleName(QStringLiteral("第%1").arg(n) + name);
      grid->addWidget(nth, row + 1, n, Qt::AlignHCenter);
      // w and n are captured by value because the loop variables are gone when the user clicks.
      connect(nth, &QCheckBox::toggled, this, [this, w = weekday.weekday, n](bool checked) {
        // Refresh ticks and clears these boxes too; storing that would overwrite the user's own
        // choice with the derived look.
        if (refreshing_) return;
        nthOwn_[w][static_cast<std::size_t>(n - 1)] = checked;
      });
    }
  }
  // The weekday rows on the left, 祝日 and 休業期間 on the right: a dialog no taller
  // than a 1366 x 768 screen has room for at 200 %.
  auto* columns = new QHBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addWidget(gbClosing);
  columns->addLayout(right);
  layout->addLayout(columns);

  // The order of the items matters: Load and Form take item 0 as closed on holidays and item 1 as
  // open.
  rgHolidays = new TRadioGroup(QStringLiteral("祝日"),
                               {QStringLiteral("休み(&K)"), QStringLiteral("営業(&E)")}, this);
  rgHolidays->setObjectName(QStringLiteral("rgHolidays"));
  right->addWidget(rgHolidays);

  lbPeriods = new QLabel(QStringLiteral("休業期間(&P): 1行に1つ"), this);
  edPeriods = new QPlainTextEdit(this);
  edPeriods->setObjectName(QStringLiteral("edPeriods"));
  edPeriods->setAccessibleName(QStringLiteral("休業期間"));
  edPeriods->setTabChangesFocus(true);  // Tab goes on; Enter starts a new line
  edPeriods->setPlaceholderText(QStringLiteral("12/29-1/3 年末年始休業"));
  // Four lines of text, the frame above and below, and 8 pixels to spare: with a line spacing of
  // 18 and a frame of 1 that is 72 + 2 + 8 = 82.
  edPeriods->setFixedHeight(edPeriods->fontMetrics().lineSpacing() * 4 +
                            2 * edPeriods->frameWidth() + 8);
  lbPeriods->setBuddy(edPeriods);
  const QString example =
      QStringLiteral("例: 12/29-1/3 年末年始休業、8/13～8/16 夏季休業、5/19 創立記念日");
  lbPeriodsHint = new QLabel(example, this);
  lbPeriodsHint->setWordWrap(true);
  // The hint is a separate label, so the box carries the same text for screen readers.
  edPeriods->setAccessibleDescription(example);
  // Measured in the box's own font, so a period line of this length fits without wrapping whatever
  // the font's size.
  edPeriods->setMinimumWidth(edPeriods->fontMetrics().horizontalAdvance(
      QStringLiteral("12/29-1/3 年末年始休業・夏季休業")));
  right->addWidget(lbPeriods);
  right->addWidget(edPeriods);
  right->addWidget(lbPeriodsHint);
  right->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  bbtOK = new QPushButton(QStringLiteral("OK"), this);
  bbtOK->setObjectName(QStringLiteral("bbtOK"));
  bbtOK->setDefault(true);  // Enter anywhere but in the 休業期間 box
  bbtCancel = new QPushButton(QStringLiteral("キャンセル"), this);
  bbtCancel->setObjectName(QStringLiteral("bbtCancel"));
  buttons->addWidget(bbtOK);
  buttons->addWidget(bbtCancel);
  layout->addLayout(buttons);

  connect(ckShow, &QCheckBox::toggled, this, &TBusinessDaysDialog::Refresh);
  // OK goes to AcceptRequested rather than to QDialog::accept, while キャンセル rejects at once.
  connect(bbtOK, &QPushButton::clicked, this, &TBusinessDaysDialog::AcceptRequested);
  connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Replaces all that the dialog holds, including ticks the user has made since the last load.
void TBusinessDaysDialog::Load(const BusinessDaysForm& form) {
  nthOwn_ = form.nth;  // first: the boxes' toggles below refresh the nth boxes from it
  ckShow->setChecked(form.shown);
  for (unsigned w = 0; w < 7; ++w) ckWeekly[w]->setChecked(form.weekly[w]);
  rgHolidays->SetItemIndex(form.holidaysClosed ? 0 : 1);
  edPeriods->setPlainText(QString::fromStdString(form.periodLines));
  // setChecked sends no signal when the state stays the same, so a form that differs only in its
  // nth ticks would otherwise leave the old ones on show.
  Refresh();
}

BusinessDaysForm TBusinessDaysDialog::Form() const {
  BusinessDaysForm form;
  form.shown = ckShow->isChecked();
  for (unsigned w = 0; w < 7; ++w) form.weekly[w] = ckWeekly[w]->isChecked();
  // Taken from nthOwn_, not from the boxes, which may show a derived state. The user's ticks so
  // survive while a weekly box overrides their look.
  form.nth = nthOwn_;
  form.holidaysClosed = rgHolidays->ItemIndex() == 0;
  form.periodLines = edPeriods->toPlainText().toStdString();
  return form;
}

void TBusinessDaysDialog::Refresh() {
  // Read once before any box changes, so all 35 nth boxes are worked out from the same state.
  const BusinessDaysForm form = Form();
  refreshing_ = true;
  for (QWidget* rules : std::initializer_list<QWidget*>{gbClosing, rgHolidays, lbPeriods, edPeriods,
                                                        lbPeriodsHint}) {
    // Only greys the rules out: their values stay, and Form still returns them while 営業日 is not
    // shown.
    rules->setEnabled(form.shown);
  }
  for (unsigned w = 0; w < 7; ++w) {
    for (int n = 1; n <= 5; ++n) {
      QCheckBox* box = ckNth[w][static_cast<std::size_t>(n - 1)];
      const NthBoxLook look = NthBoxOf(form, w, n);
      // Sends toggled when the state changes. The nth handler returns early then and never calls
      // Refresh, so this cannot loop.
      box->setChecked(look.checked);
      box->setEnabled(look.enabled);
    }
  }
  refreshing_ = false;
}

void TBusinessDaysDialog::ShowFaultyLine(const int line) {
  const QTextBlock block = edPeriods->document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  edPeriods->setTextCursor(cursor);
  edPeriods->setFocus(Qt::OtherFocusReason);
}
