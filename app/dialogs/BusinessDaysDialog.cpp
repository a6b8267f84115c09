/*
 * Builds the business-day rules dialog and carries the rules between its widgets and a
 * BusinessDaysForm: Load fills the widgets and Form reads them back. What an nth-weekday or
 * half-day box shows is derived from the whole form, so the user's own ticks are kept apart in
 * nthOwn_, halfWeeklyOwn_ and halfNthOwn_, and Refresh recomputes the boxes from them. While it
 * does so, refreshing_ keeps its changes from being stored as the user's. The colours are held in
 * colours_ in the same way, and ShowColours draws them. The widgets have to exist before the first
 * Refresh, because it calls Form, which reads across the tabs.
 */
#include "BusinessDaysDialog.h"

#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/AccessKeyText.h"
#include "controls/RadioGroup.h"
#include "look/Appearance.h"
#include "page/BusinessColours.h"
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
// The order here sets only the row on the screen; `weekday` is what indexes the box arrays.
// Sunday, for example, is the last entry, so it stands in grid row 7 while its weekly box is
// weeklyChecks[0].
constexpr std::array<WeekdayRow, 7> kWeekdayRows{{{1, "月(&M)", "月曜"},
                                                  {2, "火(&T)", "火曜"},
                                                  {3, "水(&W)", "水曜"},
                                                  {4, "木(&H)", "木曜"},
                                                  {5, "金(&F)", "金曜"},
                                                  {6, "土(&A)", "土曜"},
                                                  {0, "日(&U)", "日曜"}}};

// The half-day rows' letters: the access keys stay the 定休日 rows'.
constexpr std::array<const char*, 7> kWeekdayLetters{"日", "月", "火", "水", "木", "金", "土"};

// The word boxes' labels, in koyomi::kWordFields' order: each names the word
// a shop says there.
constexpr std::array<const char*, 7> kWordLabels{
    "休業日（凡例）", "休業（一覧）", "定休日", "臨時休業", "臨時営業", "午前休", "午後休"};

// Room beside the tab bar for the frame it stands over.
constexpr int kTabBarRoom = 8;

// The header writes the number of swatches as a plain 3. ShowColours uses one index for
// swatchButtons, kFillKinds and the fills, so the build stops here if the counts part.
static_assert(std::tuple_size_v<decltype(BusinessDaysDialog::swatchButtons)> == page::kFillCount);

// The word a swatch shows for its kind of day: the legend's.
std::string koyomi::BusinessWords::*WordOf(const koyomi::DayFill fill) {
  // The result is a pointer to member, not a text, so that ShowColours can use it twice: to find
  // the word's box through kWordFields, and to read the same word from the defaults.
  switch (fill) {
    case koyomi::DayFill::kSpecialClosing:
      return &koyomi::BusinessWords::specialClosing;
    case koyomi::DayFill::kSpecialOpening:
      return &koyomi::BusinessWords::specialOpening;
    case koyomi::DayFill::kMorningClosing:
      return &koyomi::BusinessWords::morningClosing;
    case koyomi::DayFill::kAfternoonClosing:
      return &koyomi::BusinessWords::afternoonClosing;
    // kClosed leaves the switch and takes the return below, which also answers for a value that is
    // none of the enumerators. Without a default label, a compiler can warn when a new kind is
    // added.
    case koyomi::DayFill::kClosed:
      break;
  }
  return &koyomi::BusinessWords::closedDays;
}

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(const std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BusinessDaysDialog::BusinessDaysDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("businessDaysDialog"));
  setWindowTitle(QStringLiteral("営業日"));
  // Set before the controls are made: they inherit this font, and the height and width of the 休業期間
  // box are computed from its metrics in CreateControls.
  setFont(JapaneseFont(12));
  CreateControls();
  // Brings the new boxes in line with the switch, which starts unticked, so the rules are disabled
  // until it is ticked or a form is loaded.
  Refresh();
  // The tabs know their size once polished: Qt centres the dialog by it.
  ensurePolished();
  // Every tab shown whole: a bar that scrolls would hide a page and put its
  // arrows in the keyboard's way.
  rulesTabs->setMinimumWidth(rulesTabs->tabBar()->sizeHint().width() + kTabBarRoom);
  // The size has to be final before the dialog is placed, or it would be fitted to the screen by
  // the wrong measure.
  adjustSize();
  PlaceOnScreen(*this);  // Qt centres it over the main window; kept whole on the screen
}

// Made in the tab order: the switch, the weekday rows (each weekday, then its
// 第1-第5), 祝日, 休業期間, OK and キャンセル.
void BusinessDaysDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  // Ties the dialog to its layout's size hint, so the user cannot resize it and it follows its
  // contents.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  showCheck = new QCheckBox(QStringLiteral("営業日を示す(&S)"), this);
  showCheck->setObjectName(QStringLiteral("showCheck"));
  layout->addWidget(showCheck);

  rulesTabs = new QTabWidget(this);
  rulesTabs->setObjectName(QStringLiteral("rulesTabs"));
  rulesTabs->setAccessibleName(QStringLiteral("営業日の規則"));
  rulesTabs->tabBar()->setAccessibleName(QStringLiteral("営業日の規則"));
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
    // A reference to the member's slot, so the assignment below stores the new box in weeklyChecks
    // itself.
    QCheckBox*& weekly = weeklyChecks[weekday.weekday];
    weekly = new QCheckBox(QString::fromUtf8(weekday.caption), closingGroup);
    weekly->setObjectName(QStringLiteral("weeklyCheck%1").arg(weekday.weekday));
    weekly->setAccessibleName(QStringLiteral("毎週") + name);
    grid->addWidget(weekly, row + 1, 0);
    // Connected straight to Refresh without a guard: Refresh never sets a weekly closing box, so
    // it cannot call itself through this one.
    connect(weekly, &QCheckBox::toggled, this, &BusinessDaysDialog::Refresh);
    for (int n = 1; n <= 5; ++n) {
      // Columns count from 1 and the array from 0: 第3水曜 stands in column 3 of its row and is
      // nthChecks[3][2], named nthCheck3_3.
      QCheckBox*& nth = nthChecks[weekday.weekday][static_cast<std::size_t>(n - 1)];
      nth = new QCheckBox(closingGroup);
      nth->setObjectName(QStringLiteral("nthCheck%1_%2").arg(weekday.weekday).arg(n));
      nth->setAccessibleName(QStringLiteral("第%1").arg(n) + name);
      grid->addWidget(nth, row + 1, n, Qt::AlignHCenter);
      // The weekday and n are captured by value, as the loop variables are gone when the box is
      // clicked.
      connect(nth, &QCheckBox::toggled, this, [this, w = weekday.weekday, n](bool checked) {
        // Refresh ticks these boxes too. Without this return, a tick that only follows from
        // another rule would be stored as the user's own and would stay after that rule was taken
        // away.
        if (refreshing_) return;
        nthOwn_[w][static_cast<std::size_t>(n - 1)] = checked;
        Refresh();  // the half-day box of the same day follows
      });
    }
  }
  // The weekday rows on the left, 祝日 and 休業期間 on the right: a dialog no taller
  // than a 1366 x 768 screen has room for at 200 %.
  auto* columns = new QHBoxLayout;
  auto* right = new QVBoxLayout;
  // The order of these calls fixes the tab indices. 色 has to stay last, because ShowColourPage
  // finds it by count.
  rulesTabs->addTab(closingGroup, QStringLiteral("定休日(&L)"));
  rulesTabs->addTab(CreateHalfDays(), QStringLiteral("半日休(&J)"));
  rulesTabs->addTab(CreateWords(), QStringLiteral("呼び名(&G)"));
  rulesTabs->addTab(CreateColours(), QStringLiteral("色(&C)"));
  columns->addWidget(rulesTabs);
  columns->addLayout(right);
  layout->addLayout(columns);

  // The item order carries meaning: Load and Form take index 0 as closed on holidays and 1 as
  // open.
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
  // Room for four lines, the frame above and below, and 8 pixels to spare: with a line spacing of
  // 20 and a frame of 1, that is 80 + 2 + 8 = 90.
  periodsEdit->setFixedHeight(periodsEdit->fontMetrics().lineSpacing() * 4 +
                              2 * periodsEdit->frameWidth() + 8);
  periodsLabel->setBuddy(periodsEdit);
  const QString example =
      QStringLiteral("例: 12/29-1/3 年末年始休業、8/13～8/16 夏季休業、5/19 創立記念日");
  periodsHint = new QLabel(example, this);
  periodsHint->setWordWrap(true);
  periodsEdit->setAccessibleDescription(example);
  // A sample entry, longer than the placeholder, sets the least width, so that a usual line fits
  // without wrapping. The hint below wraps within the column instead of widening it.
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
  // OK does not close the dialog: it is not connected to accept, so the dialog stays open until
  // the receiver of AcceptRequested has read the form and closes it.
  connect(okButton, &QPushButton::clicked, this, &BusinessDaysDialog::AcceptRequested);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The 半日休 page: as the 定休日 page, and each row's half.
QWidget* BusinessDaysDialog::CreateHalfDays() {
  // No frame of its own: the tab names it, and the dialog stays as narrow as it can.
  halfPage = new QWidget(this);
  halfPage->setObjectName(QStringLiteral("halfPage"));
  QWidget* const halfGroup = halfPage;
  auto* grid = new QGridLayout(halfGroup);
  grid->setHorizontalSpacing(6);
  grid->addWidget(new QLabel(QStringLiteral("毎週"), halfGroup), 0, 0);
  for (int n = 1; n <= 5; ++n) {
    grid->addWidget(new QLabel(QStringLiteral("第%1").arg(n), halfGroup), 0, n, Qt::AlignHCenter);
  }
  grid->addWidget(new QLabel(QStringLiteral("休み"), halfGroup), 0, 6);
  for (int row = 0; row < static_cast<int>(kWeekdayRows.size()); ++row) {
    const WeekdayRow& weekday = kWeekdayRows[static_cast<std::size_t>(row)];
    const unsigned w = weekday.weekday;
    const QString name = QString::fromUtf8(weekday.name);
    QCheckBox*& weekly = halfWeeklyChecks[w];
    // kWeekdayLetters starts with Sunday and is indexed by the weekday, not by the row: the first
    // row has w = 1 and takes 月.
    weekly = new QCheckBox(QString::fromUtf8(kWeekdayLetters[w]), halfGroup);
    weekly->setObjectName(QStringLiteral("halfWeeklyCheck%1").arg(w));
    weekly->setAccessibleName(QStringLiteral("毎週") + name + QStringLiteral("の半日休"));
    grid->addWidget(weekly, row + 1, 0);
    // Keeps the user's own tick as the nth boxes of the 定休日 page do, then refreshes, since the
    // other half-day boxes are derived from a form that holds this value.
    connect(weekly, &QCheckBox::toggled, this, [this, w](bool checked) {
      if (refreshing_) return;
      halfWeeklyOwn_[w] = checked;
      Refresh();
    });
    for (int n = 1; n <= 5; ++n) {
      QCheckBox*& nth = halfNthChecks[w][static_cast<std::size_t>(n - 1)];
      nth = new QCheckBox(halfGroup);
      nth->setObjectName(QStringLiteral("halfNthCheck%1_%2").arg(w).arg(n));
      nth->setAccessibleName(QStringLiteral("第%1").arg(n) + name + QStringLiteral("の半日休"));
      grid->addWidget(nth, row + 1, n, Qt::AlignHCenter);
      // Stores the tick and stops there: the box already shows it, and no refresh follows.
      connect(nth, &QCheckBox::toggled, this, [this, w, n](bool checked) {
        if (refreshing_) return;
        halfNthOwn_[w][static_cast<std::size_t>(n - 1)] = checked;
      });
    }
    // Nothing is connected to this box. Its choice is kept in the widget alone, and Form reads it
    // when asked.
    QComboBox*& half = halfCombos[w];
    half = new QComboBox(halfGroup);
    half->setObjectName(QStringLiteral("halfCombo%1").arg(w));
    half->addItems({QStringLiteral("午前"), QStringLiteral("午後")});  // DayHalf's order
    half->setAccessibleName(name + QStringLiteral("の半日休の休み"));
    grid->addWidget(half, row + 1, 6);
  }
  return halfPage;
}

// The 呼び名 page: a kind of business's words at one choice, each word in its box.
QWidget* BusinessDaysDialog::CreateWords() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("wordsPage"));
  auto* form = new QFormLayout(page);
  presetCombo = new QComboBox(page);
  presetCombo->setObjectName(QStringLiteral("presetCombo"));
  // Added in kWordsPresets' order, so that an item's index is also the preset's index. その他 comes
  // after them and so has the index kWordsPresets.size(), which ShowPreset relies on.
  for (const koyomi::WordsPreset preset : koyomi::kWordsPresets) {
    presetCombo->addItem(
        QString::fromUtf8(koyomi::PresetName(preset).data(),
                          static_cast<qsizetype>(koyomi::PresetName(preset).size())));
  }
  presetCombo->addItem(QStringLiteral("その他"));  // the boxes as typed
  presetCombo->setAccessibleName(QStringLiteral("業種"));
  form->addRow(QStringLiteral("業種:"), presetCombo);
  for (std::size_t i = 0; i < wordEdits.size(); ++i) {
    QLineEdit*& edit = wordEdits[i];
    edit = new QLineEdit(page);
    edit->setObjectName(QStringLiteral("wordEdit%1").arg(i));
    const QString label = QString::fromUtf8(kWordLabels[i]);
    edit->setAccessibleName(QStringLiteral("呼び名: ") + label);
    edit->setToolTip(QStringLiteral("%1文字まで").arg(koyomi::kMaxWordLength));
    // The limit holds for setText as well as for typing, so a longer word from Load or a preset is
    // cut to it.
    edit->setMaxLength(static_cast<int>(koyomi::kMaxWordLength));
    form->addRow(label + QStringLiteral(":"), edit);
    // The two signals differ on purpose. textEdited comes only from the user's typing, so filling
    // the boxes from a preset does not search for the preset again; textChanged comes from setText
    // too, so the swatches follow both.
    connect(edit, &QLineEdit::textEdited, this, &BusinessDaysDialog::ShowPreset);
    connect(edit, &QLineEdit::textChanged, this, &BusinessDaysDialog::ShowColours);
  }
  // `activated` is sent only when the user picks an item, so setCurrentIndex in ShowPreset does
  // not come back here and overwrite the words being typed.
  connect(presetCombo, &QComboBox::activated, this, [this](int index) {
    // その他 has no words of its own: picking it leaves the boxes as they are.
    if (index < 0 || index >= static_cast<int>(koyomi::kWordsPresets.size())) return;
    const koyomi::BusinessWords words =
        koyomi::PresetWords(koyomi::kWordsPresets[static_cast<std::size_t>(index)]);
    for (std::size_t i = 0; i < wordEdits.size(); ++i) {
      wordEdits[i]->setText(QString::fromStdString(words.*koyomi::kWordFields[i]));
    }
  });
  return page;
}

// The 色 page: a set at one choice, and each kind's swatch.
QWidget* BusinessDaysDialog::CreateColours() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("coloursPage"));
  auto* form = new QFormLayout(page);
  colourCombo = new QComboBox(page);
  colourCombo->setObjectName(QStringLiteral("colourCombo"));
  // The local variable `page` does not hide the namespace here, because a name before :: is looked
  // up among namespaces and types only.
  for (const page::ColourSet& set : page::kColourSets) colourCombo->addItem(FromUtf8(set.name));
  colourCombo->addItem(QStringLiteral("自分の色"));  // the swatches as picked
  colourCombo->setAccessibleName(QStringLiteral("色の組"));
  form->addRow(QStringLiteral("色の組:"), colourCombo);
  // As with the presets, only the user's pick arrives here. ShowColours sets this box's index
  // itself and would otherwise start another choice.
  connect(colourCombo, &QComboBox::activated, this, &BusinessDaysDialog::ChooseColourSet);
  for (std::size_t i = 0; i < swatchButtons.size(); ++i) {
    QPushButton*& swatch = swatchButtons[i];
    swatch = new QPushButton(page);
    swatch->setObjectName(QStringLiteral("swatchButton%1").arg(i));
    swatch->setAutoDefault(false);  // Enter stays OK's
    swatch->setToolTip(QStringLiteral("色を選ぶ"));
    form->addRow(swatch);
    // The swatch's index is captured by value and is the same index in kFillKinds and in the
    // fills.
    connect(swatch, &QPushButton::clicked, this, [this, i] { PickColour(i); });
  }
  auto* hint = new QLabel(
      QStringLiteral(
          "自分の色は、文字が読みやすく、白黒や色覚の違いでも見分けられるものに限ります。"),
      page);
  hint->setWordWrap(true);
  form->addRow(hint);
  return page;
}

// Turns a pick in the list into colours_ and redraws from it. An index of -1 changes nothing and
// only redraws.
void BusinessDaysDialog::ChooseColourSet(const int index) {
  // Read before anything changes, because 自分の色 copies the colours that were on the screen until
  // now.
  const page::BusinessFills fills = page::FillsOfChoice(colours_);
  if (index == static_cast<int>(page::kColourSets.size())) {
    // 自分の色 starts from the colours shown, each now the user's.
    for (std::size_t i = 0; i < page::kFillCount; ++i) colours_.own[page::kFillKinds[i]] = fills[i];
  } else if (index >= 0) {
    // The default set is no choice at all, so that a page of old keeps its form.
    colours_.set = index == 0 ? std::string{}
                              : std::string(page::kColourSets[static_cast<std::size_t>(index)].id);
    // A single own colour would make ShowColours show 自分の色 again, so taking a set drops them all.
    for (const koyomi::DayFill kind : page::kFillKinds) colours_.own.erase(kind);
  }
  ShowColours();
}

// Draws the 色 page from colours_ and the word boxes without changing either. It runs after each
// change of a colour and, through textChanged, after each change of a word.
void BusinessDaysDialog::ShowColours() {
  // One own colour is enough for the list to show 自分の色, even while the other kinds still take the
  // set's fills.
  const bool own =
      std::any_of(page::kFillKinds.begin(), page::kFillKinds.end(),
                  [this](koyomi::DayFill kind) { return colours_.own.contains(kind); });
  const page::ColourSet& set = page::ColourSetOf(colours_.set);
  // The subtraction gives the set's index only because ColourSetOf returns a reference into
  // kColourSets; a copy would make it meaningless. The third set, for example, gives 2.
  colourCombo->setCurrentIndex(own ? static_cast<int>(page::kColourSets.size())
                                   : static_cast<int>(&set - page::kColourSets.data()));
  const page::BusinessFills fills = page::FillsOfChoice(colours_);
  const koyomi::BusinessWords defaults;
  for (std::size_t i = 0; i < swatchButtons.size(); ++i) {
    const auto word = WordOf(page::kFillKinds[i]);
    // The word's position in kWordFields is also its box's position in wordEdits. Each word that
    // WordOf returns has to be in that list, as the position is used without a check.
    const std::size_t field = static_cast<std::size_t>(
        std::find(koyomi::kWordFields.begin(), koyomi::kWordFields.end(), word) -
        koyomi::kWordFields.begin());
    // An empty or blank box would leave the swatch without a caption, so the word of a default
    // BusinessWords stands in.
    QString text = wordEdits[field]->text().trimmed();
    if (text.isEmpty()) text = QString::fromStdString(defaults.*word);
    const QString fill = QString::fromStdString(fills[i]);
    QPushButton* swatch = swatchButtons[i];
    swatch->setText(text);
    // The page's text on the page's fill: the swatch shows the cell as a reader sees it.
    // A style sheet draws no focus frame of the style's: the border thickens instead.
    swatch->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: #000000; "
                                         "border: 1px solid #767676; padding: 6px 16px; } "
                                         "QPushButton:focus { border: 3px solid #000000; "
                                         "padding: 4px 14px; }")
                              .arg(fill));
    swatch->setAccessibleName(QStringLiteral("%1の色 %2").arg(text, fill));
  }
}

// Opens on the colour now shown for this kind. Cancelling leaves colours_ untouched.
void BusinessDaysDialog::PickColour(const std::size_t swatch) {
  const page::BusinessFills fills = page::FillsOfChoice(colours_);
  QColorDialog dialog(QColor(QString::fromStdString(fills.at(swatch))), this);
  dialog.setObjectName(QStringLiteral("colourDialog"));
  dialog.setWindowTitle(swatchButtons.at(swatch)->text() + QStringLiteral("の色"));
  PlaceOnScreen(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  // Stored as # and six capital digits, so pure red becomes #FF0000. Only this kind becomes the
  // user's own; the set's name stays in colours_ for the others.
  colours_.own[page::kFillKinds[swatch]] =
      dialog.selectedColor().name(QColor::HexRgb).toUpper().toStdString();
  ShowColours();
}

void BusinessDaysDialog::ShowColourPage() {
  // With the four tabs made in CreateControls this is index 3. A tab added after 色 would be opened
  // in its place.
  rulesTabs->setCurrentIndex(rulesTabs->count() - 1);
  colourCombo->setFocus(Qt::OtherFocusReason);
}

// Compares the words as Form gives them, trimmed, so a stray space around a word does not turn a
// preset into その他. Without a match the index stays one past the presets.
void BusinessDaysDialog::ShowPreset() {
  const koyomi::BusinessWords words = Form().words;
  int index = static_cast<int>(koyomi::kWordsPresets.size());  // その他
  for (std::size_t i = 0; i < koyomi::kWordsPresets.size(); ++i) {
    if (koyomi::PresetWords(koyomi::kWordsPresets[i]) == words) index = static_cast<int>(i);
  }
  presetCombo->setCurrentIndex(index);
}

void BusinessDaysDialog::Load(const BusinessDaysForm& form) {
  // First: the boxes' toggles below refresh the nth boxes from them.
  nthOwn_ = form.nth;
  halfWeeklyOwn_ = form.halfWeekly;
  halfNthOwn_ = form.halfNth;
  showCheck->setChecked(form.shown);
  for (unsigned w = 0; w < 7; ++w) {
    // A box that changes here runs Refresh at once, on a form that is only partly loaded. That
    // does no lasting harm, since the stored ticks are already set and the call at the end settles
    // the boxes.
    weeklyChecks[w]->setChecked(form.weekly[w]);
    halfCombos[w]->setCurrentIndex(form.halves[w] == koyomi::DayHalf::kMorning ? 0 : 1);
  }
  holidaysGroup->SetItemIndex(form.holidaysClosed ? 0 : 1);
  periodsEdit->setPlainText(QString::fromStdString(form.periodLines));
  for (std::size_t i = 0; i < wordEdits.size(); ++i) {
    // Each changed word also redraws the swatches, still with the previous colours_; the
    // ShowColours call below puts the new ones in.
    wordEdits[i]->setText(QString::fromStdString(form.words.*koyomi::kWordFields[i]));
  }
  ShowPreset();
  colours_ = form.colours;
  ShowColours();
  // Needed even after the toggles above: a box that already had the right state sends no signal,
  // so a form that differs only in its nth or half-day ticks would not be shown.
  Refresh();
}

BusinessDaysForm BusinessDaysDialog::Form() const {
  BusinessDaysForm form;
  form.shown = showCheck->isChecked();
  for (unsigned w = 0; w < 7; ++w) {
    form.weekly[w] = weeklyChecks[w]->isChecked();
    form.halves[w] = halfCombos[w]->currentIndex() == 0 ? koyomi::DayHalf::kMorning
                                                        : koyomi::DayHalf::kAfternoon;
  }
  // The stored ticks are taken, not the boxes' state, because a box may show a tick that follows
  // from another rule.
  form.nth = nthOwn_;
  form.halfWeekly = halfWeeklyOwn_;
  form.halfNth = halfNthOwn_;
  form.holidaysClosed = holidaysGroup->ItemIndex() == 0;
  form.periodLines = TextForPage(periodsEdit->toPlainText());
  for (std::size_t i = 0; i < wordEdits.size(); ++i) {
    form.words.*koyomi::kWordFields[i] = TextForPage(wordEdits[i]->text().trimmed());
  }
  form.colours = colours_;
  return form;
}

// Derives each box's tick and enabled state from one reading of the form. It can run any number of
// times, as it leaves the user's stored ticks alone.
void BusinessDaysDialog::Refresh() {
  const BusinessDaysForm form = Form();
  // Set before the first setChecked and cleared after the last: every toggled signal between them
  // comes from this method and is ignored by the handlers that store ticks.
  refreshing_ = true;
  for (QWidget* rules : std::initializer_list<QWidget*>{rulesTabs, holidaysGroup, periodsLabel,
                                                        periodsEdit, periodsHint}) {
    // Disabling the tabs disables all that is on them. A box enabled further down stays unusable
    // until its tabs are enabled, so the loops need not look at the switch.
    rules->setEnabled(form.shown);
  }
  for (unsigned w = 0; w < 7; ++w) {
    for (int n = 1; n <= 5; ++n) {
      QCheckBox* box = nthChecks[w][static_cast<std::size_t>(n - 1)];
      const NthBoxLook look = NthBoxOf(form, w, n);
      box->setChecked(look.checked);
      box->setEnabled(look.enabled);
    }
    // Here n = 0 stands for the weekly half-day box and 1 to 5 for the nth boxes.
    for (int n = 0; n <= 5; ++n) {
      QCheckBox* box =
          n == 0 ? halfWeeklyChecks[w] : halfNthChecks[w][static_cast<std::size_t>(n - 1)];
      const NthBoxLook look = HalfBoxOf(form, w, n);
      box->setChecked(look.checked);
      box->setEnabled(look.enabled);
    }
    // A weekday closed every week leaves no half day to choose, so its 午前/午後 box is disabled; its
    // choice is kept and still read by Form.
    halfCombos[w]->setEnabled(!form.weekly[w]);
  }
  refreshing_ = false;
}

void BusinessDaysDialog::ShowFaultyLine(const int line) {
  const QTextBlock block = periodsEdit->document()->findBlockByNumber(line - 1);
  // A line that the box does not have leaves both the cursor and the focus where they were.
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  // Keeping the anchor at the start selects the line up to its break, so typing replaces the entry
  // without joining it to the next.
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
  // Any other result counts as いいえ. The line is selected only after the question has closed, so
  // that the focus can go to the 休業期間 box.
  if (box.exec() == QMessageBox::Yes) return true;
  ShowFaultyLine(question.line);
  return false;
}
