#include "TfrmMain.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <array>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "BusinessDaysCommands.h"
#include "OpenCommand.h"
#include "PictureCommands.h"
#include "PublishCommands.h"
#include "controls/AccessKeyCaption.h"
#include "controls/AccessKeyText.h"
#include "controls/CalendarAccessible.h"
#include "controls/MenuItemAccessible.h"
#include "controls/RadioGroup.h"
#include "controls/ShiftJisLengthValidator.h"
#include "controls/SingleLineValidator.h"
#include "controls/TCalendar.h"
#include "controls/WriteNotice.h"
#include "dialogs/ErrorBox.h"
#include "dialogs/ModalRun.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TSaveDialog.h"
#include "drawing/PreviewWindow.h"
#include "look/Appearance.h"
#include "page/MakePage.h"
#include "page/PageModel.h"
#include "page/PageOutline.h"
#include "page/PageRequest.h"
#include "page/file/PageFile.h"
#include "runtime/RunTime.h"
#include "runtime/WindowPlacement.h"

namespace {

constexpr QSize kClientSize{457, 271};
constexpr QPoint kScreenPosition{345, 227};

template <typename Widget>
Widget* Place(Widget* widget, const char* name, const QRect& geometry, int fontPixels = 0) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(geometry);
  if (fontPixels > 0) widget->setFont(JapaneseFont(fontPixels));
  return widget;
}

// A box's text as UTF-8 for the page. A lone surrogate (pasted from a broken
// source) is no character at all, which no encoding holds; Qt would quietly
// turn it into '?'.
std::string BoxTextForPage(page::PageBox box, const QString& text, page::PageEncoding encoding) {
  if (!text.isValidUtf16()) throw page::BoxEncodingError(box, "\uFFFD", encoding);
  return text.toStdString();
}

// A 月数 entry's text: its count, keyed by its digit; 12, which no one key
// types, by Y, for the year.
QString MonthCountText(int count) {
  const QString key = count < 10 ? QString::number(count) : QStringLiteral("Y");
  return QStringLiteral("%1か月(&%2)").arg(count).arg(key);
}

// The 形式 submenu's entries, the default first.
constexpr std::array<std::pair<page::PageForm, const char*>, 2> kForms{
    {{page::PageForm::kClassic, "従来の HTML(&C)"}, {page::PageForm::kHtml5, "HTML5(&5)"}}};

// The 文字コード submenu's entries, the default first, and their object names.
struct EncodingEntry {
  page::PageEncoding encoding;
  const char* text;
  const char* name;
};
constexpr std::array<EncodingEntry, 2> kEncodings{
    {{page::PageEncoding::kShiftJis, "Shift_JIS(&S)", "EncodingShiftJis"},
     {page::PageEncoding::kUtf8, "UTF-8(&U)", "EncodingUtf8"}}};

// The longest 充填文字, in characters (code points, not UTF-16 units): the page's own limit,
// which 開く holds a page to.
constexpr int kFillMaxLength = static_cast<int>(page::kMaxFillLength);

// The least space between a caption and the control beside it.
constexpr int kCaptionGap = 4;

// Where the write notice stands: the free strip left of the buttons.
constexpr QRect kNoticeGeometry{8, 234, 240, 21};

}  // namespace

template <typename Handler>
bool TfrmMain::Guarded(Handler&& handler) {
  return guard_.Run(std::forward<Handler>(handler));
}

TfrmMain::TfrmMain(const TodayFunction& today, const WeekdayNames& names, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      today_(today),
      names_(names) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  // The icon is the application's (ApplyApplicationAppearance): decoding its PNGs again
  // for this window would cost start-up time for the same picture.
  setFont(JapaneseFont(12));
  CreateMenus();
  CreateControls();
  CreateCommands();
  AddAccessKeys();
  NameWithoutAccessKeys(this);  // the keys are the controls' key bindings
  ConnectHandlers();
  move(kScreenPosition);
  Guarded([this] { FormCreate(); });
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateMenus() {
  MenuItemAccessible::Install();  // entries named without their access keys
  mnMain = menuBar();
  mnMain->setObjectName(QStringLiteral("mnMain"));
  const auto entry = [](QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };

  fileMenu = mnMain->addMenu(QStringLiteral("ファイル(&F)"));
  fileMenu->setObjectName(QStringLiteral("fileMenu"));
  writeAction = entry(fileMenu, "writeAction", QStringLiteral("書き出し(&W)..."));
  writeAction->setShortcut(QKeySequence::Save);
  copyPageAction = entry(fileMenu, "copyPageAction", QStringLiteral("ページをコピー(&C)"));
  copyPageAction->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
  previewAction = entry(fileMenu, "previewAction", QStringLiteral("プレビュー(&V)"));
  CreatePrintCommand();
  fileMenu->addSeparator();
  exitAction = entry(fileMenu, "exitAction", QStringLiteral("終了(&X)"));

  // Each choice holds until the program ends; every one starts off.
  formatMenu = mnMain->addMenu(QStringLiteral("書式(&O)"));
  formatMenu->setObjectName(QStringLiteral("formatMenu"));
  markDaysAction = entry(formatMenu, "markDaysAction", QStringLiteral("土日・祝日に色(&C)"));
  mondayFirstAction = entry(formatMenu, "mondayFirstAction", QStringLiteral("月曜始まり(&M)"));
  eraAction = entry(formatMenu, "eraAction", QStringLiteral("和暦(&J)"));
  for (QAction* choice : {markDaysAction, mondayFirstAction, eraAction}) choice->setCheckable(true);
  monthCountMenu = formatMenu->addMenu(QStringLiteral("月数(&N)"));
  monthCountMenu->setObjectName(QStringLiteral("monthCountMenu"));
  monthCountGroup = new QActionGroup(monthCountMenu);
  for (const int count : page::kMonthCounts) {
    QAction* action = monthCountGroup->addAction(MonthCountText(count));
    action->setObjectName(QStringLiteral("Months%1").arg(count));
    action->setData(count);
    action->setCheckable(true);
    action->setChecked(count == 1);
    monthCountMenu->addAction(action);
  }
  CreateLayoutMenu();
  CreateFormMenu();
  CreateEncodingMenu();

  About1 = mnMain->addAction(QStringLiteral("&About"));
  About1->setObjectName(QStringLiteral("About1"));
}

void TfrmMain::CreatePrintCommand() {
  printAction = fileMenu->addAction(QStringLiteral("印刷(&P)..."));
  printAction->setObjectName(QStringLiteral("printAction"));
  printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

// 形式 in 書式, so that copying the page needs no save dialog.
void TfrmMain::CreateFormMenu() {
  formMenu = formatMenu->addMenu(QStringLiteral("形式(&K)"));
  formMenu->setObjectName(QStringLiteral("formMenu"));
  formGroup = new QActionGroup(formMenu);
  for (const auto& [form, text] : kForms) {
    QAction* action = formGroup->addAction(QString::fromUtf8(text));
    action->setObjectName(form == page::PageForm::kHtml5 ? QStringLiteral("FormHtml5")
                                                         : QStringLiteral("FormClassic"));
    action->setData(static_cast<int>(form));
    action->setCheckable(true);
    action->setChecked(form == page::PageForm::kClassic);
    formMenu->addAction(action);
  }
}

// 文字コード beside 形式: the file's encoding, which the system's save dialog
// has no room for. Copy and preview are Unicode whatever it says.
void TfrmMain::CreateEncodingMenu() {
  encodingMenu = formatMenu->addMenu(QStringLiteral("文字コード(&E)"));
  encodingMenu->setObjectName(QStringLiteral("encodingMenu"));
  encodingGroup = new QActionGroup(encodingMenu);
  for (const EncodingEntry& entry : kEncodings) {
    QAction* action = encodingGroup->addAction(QString::fromUtf8(entry.text));
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setData(static_cast<int>(entry.encoding));
    action->setCheckable(true);
    action->setChecked(entry.encoding == page::PageEncoding::kShiftJis);
    encodingMenu->addAction(action);
  }
}

void TfrmMain::formChosen() {
  formAndEncoding_.form = static_cast<page::PageForm>(formGroup->checkedAction()->data().toInt());
  pageChanged();
}

// A pick, even of the entry checked, stands over an existing page's encoding
// in the next write (EncodingForName).
void TfrmMain::encodingChosen() {
  formAndEncoding_.encoding =
      static_cast<page::PageEncoding>(encodingGroup->checkedAction()->data().toInt());
  formAndEncoding_.encodingPicked = true;
  pageChanged();  // a change of a setting: the notice of the last write goes
}

void TfrmMain::ShowHeldChoices() {
  for (QAction* action : formGroup->actions()) {
    if (static_cast<page::PageForm>(action->data().toInt()) == formAndEncoding_.form) {
      action->setChecked(true);
    }
  }
  for (QAction* action : encodingGroup->actions()) {
    if (static_cast<page::PageEncoding>(action->data().toInt()) == formAndEncoding_.encoding) {
      action->setChecked(true);
    }
  }
}

// 並べ方: the months of 月数 one below the other, as always, or side by side.
void TfrmMain::CreateLayoutMenu() {
  layoutMenu = formatMenu->addMenu(QStringLiteral("並べ方(&L)"));
  layoutMenu->setObjectName(QStringLiteral("layoutMenu"));
  layoutGroup = new QActionGroup(layoutMenu);
  verticalAction = layoutGroup->addAction(QStringLiteral("縦に(&V)"));
  verticalAction->setObjectName(QStringLiteral("verticalAction"));
  horizontalAction = layoutGroup->addAction(QStringLiteral("横に(&H)"));
  horizontalAction->setObjectName(QStringLiteral("horizontalAction"));
  for (QAction* action : {verticalAction, horizontalAction}) {
    action->setCheckable(true);
    layoutMenu->addAction(action);
  }
  verticalAction->setChecked(true);
}

void TfrmMain::CreateControls() {
  auto* client = new QWidget(this);
  client->setFixedSize(kClientSize);
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // not resizable

  // Controls are made in the designed tab order, which Qt's focus chain follows.
  Bevel1 = Place(new QFrame(client), "Bevel1", {QPoint(0, 0), kClientSize});
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  Label1 = Place(new QLabel(QStringLiteral("年"), client), "Label1", {199, 14, 19, 19}, 19);
  Label2 = Place(new QLabel(QStringLiteral("月"), client), "Label2", {263, 14, 19, 19}, 19);
  Label3 = Place(new QLabel(QStringLiteral("充填文字"), client), "Label3", {328, 16, 64, 16}, 16);
  Label4 = Place(new QLabel(QStringLiteral("ボーダー"), client), "Label4", {328, 48, 60, 16}, 16);

  CalendarAccessible::Install();  // before anything asks Qt for the calendar's interface
  calMain = Place(new TCalendar(today_, names_, client), "calMain", {40, 40, 281, 177}, 15);
  calMain->SetStartOfWeek(0);

  edYear = Place(new QLineEdit(QStringLiteral("1900"), client), "edYear", {104, 12, 81, 23}, 15);
  edYear->setValidator(new ShiftJisLengthValidator(4, edYear));

  edMonth = Place(new QLineEdit(QStringLiteral("1"), client), "edMonth", {220, 12, 25, 23}, 15);
  edMonth->setValidator(new ShiftJisLengthValidator(2, edMonth));

  cbFilling = Place(new QComboBox(client), "cbFilling", {396, 15, 41, 20});
  cbFilling->setEditable(true);
  cbFilling->addItems({QStringLiteral("*"), QStringLiteral("/")});
  cbFilling->setInsertPolicy(QComboBox::NoInsert);

  edBorder = Place(new QLineEdit(client), "edBorder", {396, 44, 41, 20});
  // The border text has no length limit (Qt's default is 32767); the fill text
  // goes into every cell without a day, so it holds what a cell can show.
  edBorder->setMaxLength(std::numeric_limits<int>::max());
  edBorder->setValidator(new SingleLineValidator(edBorder, edBorder));
  cbFilling->setValidator(
      new SingleLineValidator(cbFilling->lineEdit(), cbFilling, kFillMaxLength));

  rgAlign = Place(
      new RadioGroup(QStringLiteral("位置(&P)"),
                     {QStringLiteral("左寄せ"), QStringLiteral("中央"), QStringLiteral("右寄せ")},
                     client),
      "rgAlign", {332, 76, 109, 81}, 15);

  bbtWrite = Place(
      new QPushButton(ButtonGlyph(QStringLiteral("write")), QStringLiteral("書き出し(&W)"), client),
      "bbtWrite", {256, 232, 89, 25});
  bbtEnd =
      Place(new QPushButton(ButtonGlyph(QStringLiteral("end")), QStringLiteral("終了(&X)"), client),
            "bbtEnd", {360, 232, 83, 25});
  for (QPushButton* button : {bbtWrite, bbtEnd}) button->setAutoDefault(true);  // Enter presses
  udYear = Place(new TUpDown(edYear, 1900, 2100, 1900, client), "udYear", {185, 12, 15, 23});
  udMonth = Place(new TUpDown(edMonth, 0, 13, 1, client), "udMonth", {245, 12, 15, 23});
  rgZenHan = Place(new RadioGroup(QStringLiteral("全角・半角(&Z)"),
                                  {QStringLiteral("半角"), QStringLiteral("全角")}, client),
                   "rgZenHan", {332, 164, 109, 57}, 15);

  for (QLabel* label : {Label1, Label2, Label3, Label4}) AutoSize(label);

  // The labels name the boxes they stand beside, for the keyboard and screen readers.
  Label1->setBuddy(edYear);
  Label2->setBuddy(edMonth);
  Label3->setBuddy(cbFilling);
  Label4->setBuddy(edBorder);
  edYear->setAccessibleName(QStringLiteral("年"));
  edMonth->setAccessibleName(QStringLiteral("月"));
  cbFilling->setAccessibleName(QStringLiteral("充填文字"));
  edBorder->setAccessibleName(QStringLiteral("ボーダー"));
  udYear->setAccessibleName(QStringLiteral("年の増減"));
  udMonth->setAccessibleName(QStringLiteral("月の増減"));

  for (QLineEdit* box : {edYear, edMonth, edBorder}) {
    box->setAttribute(Qt::WA_InputMethodEnabled, false);  // digits only: no input method
    box->installEventFilter(this);
  }

  writeNotice = Place(new WriteNotice(client), "writeNotice", kNoticeGeometry);
}

// Each box's caption shows its key ("月(&M)") where the designed layout has the
// room, up to the control beside it; where it has not, the key is a window
// shortcut. Each box's tooltip tells the key (screen readers read it as the
// description). The groups and buttons show theirs in their captions.
void TfrmMain::AddAccessKeys() {
  const std::array<std::tuple<QWidget*, QLabel*, const QWidget*, QString, Qt::Key>, 4> boxes{{
      {edYear, Label1, edMonth, QStringLiteral("年"), Qt::Key_Y},
      {edMonth, Label2, Label3, QStringLiteral("月"), Qt::Key_M},
      {cbFilling, Label3, cbFilling, QStringLiteral("充填文字"), Qt::Key_J},
      {edBorder, Label4, edBorder, QStringLiteral("ボーダー"), Qt::Key_B},
  }};
  for (const auto& [box, label, beside, name, key] : boxes) {
    const QKeySequence keys(Qt::ALT | key);
    box->setToolTip(name + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
                    QLatin1Char(')'));
    const int room = beside->x() - kCaptionGap - label->x();
    label->setText(AccessKeyCaption(name, QChar(key), label->fontMetrics(), room));
    AutoSize(label);
    if (label->text() != name) continue;  // the label takes its buddy there
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, box,
            [target = box] { target->setFocus(Qt::ShortcutFocusReason); });
  }
  cbFilling->setToolTip(
      cbFilling->toolTip() +
      QStringLiteral("\n日付のない枠のすべてに入るので、%1 文字までです").arg(kFillMaxLength));
}

TSaveDialog* TfrmMain::SaveDialog() {
  if (dlgSave != nullptr) return dlgSave;
  dlgSave = new TSaveDialog(this);
  return dlgSave;
}

void TfrmMain::ConnectHandlers() {
  OnChange(edYear, &TfrmMain::edYearChange);
  OnChange(edMonth, &TfrmMain::edMonthChange);
  OnSpinnerClick(udYear, &TfrmMain::udYearClick);
  OnSpinnerClick(udMonth, &TfrmMain::udMonthClick);
  OnEvent(bbtWrite, &QPushButton::clicked, &TfrmMain::bbtWriteClick);
  OnEvent(bbtEnd, &QPushButton::clicked, &TfrmMain::bbtEndClick);
  OnEvent(About1, &QAction::triggered, &TfrmMain::About1Click);
  OnEvent(writeAction, &QAction::triggered, &TfrmMain::bbtWriteClick);
  OnEvent(copyPageAction, &QAction::triggered, &TfrmMain::copyPage);
  OnEvent(previewAction, &QAction::triggered, &TfrmMain::showPreview);
  OnEvent(printAction, &QAction::triggered, &TfrmMain::printPage);
  OnEvent(formGroup, &QActionGroup::triggered, &TfrmMain::formChosen);
  OnEvent(encodingGroup, &QActionGroup::triggered, &TfrmMain::encodingChosen);
  OnEvent(exitAction, &QAction::triggered, &TfrmMain::bbtEndClick);
  OnEvent(mondayFirstAction, &QAction::toggled, &TfrmMain::mondayFirstToggled);

  // Whatever the page is made from; connected after the handlers above, so the
  // calendar has followed a box before the preview does.
  for (QLineEdit* box : {edYear, edMonth, edBorder}) {
    OnEvent(box, &QLineEdit::textChanged, &TfrmMain::pageChanged);
  }
  OnEvent(cbFilling, &QComboBox::currentTextChanged, &TfrmMain::pageChanged);
  for (const RadioGroup* group : {rgAlign, rgZenHan}) {
    for (QRadioButton* item : group->findChildren<QRadioButton*>()) {
      OnEvent(item, &QRadioButton::toggled, &TfrmMain::pageChanged);
    }
  }
  OnEvent(calMain, &TCalendar::DateChanged, &TfrmMain::pageChanged);
  for (QAction* choice : {markDaysAction, mondayFirstAction, eraAction}) {
    OnEvent(choice, &QAction::toggled, &TfrmMain::pageChanged);
  }
  OnEvent(monthCountGroup, &QActionGroup::triggered, &TfrmMain::pageChanged);
  OnEvent(layoutGroup, &QActionGroup::triggered, &TfrmMain::pageChanged);
}

template <typename Sender, typename Signal>
void TfrmMain::OnEvent(Sender* sender, Signal signal, void (TfrmMain::*handler)()) {
  guard_.OnEvent(sender, signal, this, handler);
}

void TfrmMain::OnSpinnerClick(TUpDown* spinner, void (TfrmMain::*handler)(SpinnerArrow)) {
  // A step that fails is taken back: the box, spinner and calendar keep their values.
  connect(spinner, &TUpDown::Click, this, [this, spinner, handler](SpinnerArrow button) {
    if (!Guarded([&] { (this->*handler)(button); })) spinner->CancelStep();
  });
}

void TfrmMain::OnChange(QLineEdit* box, void (TfrmMain::*handler)()) {
  connect(box, &QLineEdit::textChanged, this, [this, handler] {
    if (nestedFailure_ == nullptr) {
      Guarded([this, handler] { (this->*handler)(); });  // a user's edit or a spinner's step
      return;
    }
    // Set by a handler: its failure belongs to that handler, as if setText had raised it.
    try {
      (this->*handler)();
    } catch (...) {
      *nestedFailure_ = std::current_exception();
    }
  });
}

void TfrmMain::SetBoxText(QLineEdit* box, const QString& text) {
  std::exception_ptr failure;
  std::exception_ptr* const outer = std::exchange(nestedFailure_, &failure);
  box->setText(text);  // runs the box's change handler at once if the text differs
  nestedFailure_ = outer;
  if (failure) std::rethrow_exception(failure);
}

void TfrmMain::FormCreate() {
  const std::chrono::year_month_day today = today_();
  const int year = static_cast<int>(today.year());
  const int month = static_cast<int>(static_cast<unsigned>(today.month()));
  SetBoxText(edYear, QString::number(year));
  SetBoxText(edMonth, QString::number(month));
  udYear->SetPosition(year);
  udMonth->SetPosition(month);
  rgAlign->SetItemIndex(0);
  rgZenHan->SetItemIndex(0);
  cbFilling->setCurrentIndex(0);
  SetBoxText(edBorder, QStringLiteral("1"));
}

// ---- the write command ----

void TfrmMain::bbtWriteClick() {
  TSaveDialog* dialog = SaveDialog();
  dialog->Propose(savePlace_.Folder(),
                  savePlace_.Name(calMain->Year(), calMain->Month(),
                                  monthCountGroup->checkedAction()->data().toInt()));
  if (RunModal(*dialog) != QDialog::Accepted) return;
  const QString fileName = dialog->selectedFiles().value(0);
  if (fileName.isEmpty()) return;
  // The name as UTF-16, never through a narrow code page that may not hold it.
  const std::filesystem::path path(fileName.toStdU16String());
  // Qt's own dialog says so and stays open; the system's returns the name.
  if (const std::optional<std::string> tooLong = page::NameTooLongMessage(path)) {
    throw std::runtime_error(*tooLong);
  }
  // Made first: a page that cannot be made is refused before anything is asked.
  const std::string pageBytes = page::MakePage(CurrentRequest(
      EncodingForName(formAndEncoding_, fileName, QString::fromLatin1(kPageSuffix))));
  if (QFileInfo::exists(fileName) && !ConfirmOverwrite(fileName)) return;
  page::SavePageFile(path, pageBytes);
  formAndEncoding_.encodingPicked = false;  // the pick went into this page
  savePlace_.Written(fileName);
  businessDaysCommands->Kept();
  writeNotice->ShowWritten(QFileInfo(fileName).fileName());
}

bool TfrmMain::ConfirmOverwrite(const QString& fileName) {
  return AskYesNo(
      QDir::toNativeSeparators(fileName) + QStringLiteral("は存在します。上書きしますか？"),
      QMessageBox::Yes);
}

bool TfrmMain::ConfirmQuit() {
  return AskYesNo(
      QStringLiteral("書き出していない営業日の設定は、終了すると失われます。終了しますか？"),
      QMessageBox::No);
}

bool TfrmMain::AskYesNo(const QString& text, QMessageBox::StandardButton defaultButton) {
  QMessageBox question(QMessageBox::Warning, QStringLiteral("警告"), text,
                       QMessageBox::Yes | QMessageBox::No, this);
  question.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
  question.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
  question.setDefaultButton(defaultButton);
  question.setEscapeButton(QMessageBox::No);
  ::PlaceOnScreen(question);
  NameWithoutAccessKeys(&question);
  return RunModal(question) == QMessageBox::Yes;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (businessDaysCommands->Unkept() && !ConfirmQuit()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

page::PageRequest TfrmMain::CurrentRequest(page::PageEncoding encoding) const {
  page::PageRequest request;
  request.yearText = BoxTextForPage(page::PageBox::kYear, edYear->text(), encoding);
  request.monthText = BoxTextForPage(page::PageBox::kMonth, edMonth->text(), encoding);
  request.borderText = BoxTextForPage(page::PageBox::kBorder, edBorder->text(), encoding);
  request.fillText = BoxTextForPage(page::PageBox::kFill, cbFilling->currentText(), encoding);
  request.alignIndex = rgAlign->ItemIndex();
  request.fullWidth = rgZenHan->ItemIndex() == 1;
  request.year = calMain->Year();
  request.month = calMain->Month();
  request.dayNames = names_.DisplayUtf8();
  request.fullDayNames = names_.FullUtf8();
  request.choices.markDays = markDaysAction->isChecked();
  request.choices.mondayFirst = mondayFirstAction->isChecked();
  request.choices.eraHeading = eraAction->isChecked();
  request.choices.monthCount = monthCountGroup->checkedAction()->data().toInt();
  request.choices.layout =
      horizontalAction->isChecked() ? page::MonthLayout::kHorizontal : page::MonthLayout::kVertical;
  request.choices.form = formAndEncoding_.form;
  request.choices.encoding = encoding;
  request.choices.businessDays = BusinessDays().shown;
  request.choices.businessRules = BusinessDays().rules;
  return request;
}

QString TfrmMain::CurrentPageText() const {
  return QString::fromStdString(page::MakePage(CurrentRequest(page::PageEncoding::kUtf8)));
}

// The page as the file would hold it, in Unicode: as HTML for editors that
// take it drawn, and as its markup for those that take the source.
void TfrmMain::copyPage() {
  const QString pageText = CurrentPageText();
  auto data = std::make_unique<QMimeData>();
  data->setHtml(pageText);
  data->setText(pageText);
  QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it
}

void TfrmMain::showPreview() {
  if (previewWindow == nullptr) {
    previewWindow = new PreviewWindow(this);
    // Write, copy and print work from the preview with their keys too.
    previewWindow->addActions({writeAction, copyPageAction, printAction});
  }
  previewWindow->show();
  pageChanged();
  previewWindow->raise();
  previewWindow->activateWindow();
}

void TfrmMain::pageChanged() {
  writeNotice->hide();  // it told of the page as it was
  if (previewWindow == nullptr || !previewWindow->isVisible()) return;
  try {
    const page::PageRequest request = CurrentRequest(page::PageEncoding::kUtf8);
    previewWindow->ShowPage(page::PageModelOf(request));
    previewWindow->ShowOutline(page::OutlinePage(request));
  } catch (const page::BoxEncodingError& error) {
    // Said in the preview, not in a box at every key while the user types.
    previewWindow->ShowProblem(QString::fromUtf8(error.what()));
  }
}

QPrinter* TfrmMain::Printer() {
  return printing_.Printer();
}

// The sheet of the page as the preview draws it, through the print preview;
// a PDF is proposed under the page's name in the page's folder.
void TfrmMain::printPage() {
  const page::PageModel model = page::PageModelOf(CurrentRequest(page::PageEncoding::kUtf8));
  const int months = monthCountGroup->checkedAction()->data().toInt();
  printing_.Run(isActiveWindow() || previewWindow == nullptr ? static_cast<QWidget*>(this)
                                                             : static_cast<QWidget*>(previewWindow),
                model,
                ProposedPdfPath(savePlace_.Folder(),
                                savePlace_.Name(calMain->Year(), calMain->Month(), months)));
}

void TfrmMain::mondayFirstToggled() {
  calMain->SetStartOfWeek(mondayFirstAction->isChecked() ? 1 : 0);
}

void TfrmMain::bbtEndClick() {
  close();
}

void TfrmMain::About1Click() {
  AboutBox->exec();
}

// ---- the 営業日 and 開く commands ----

void TfrmMain::CreateCommands() {
  businessDaysCommands = new BusinessDaysCommands(this, guard_, calMain, [this] { pageChanged(); });
  formatMenu->addAction(businessDaysCommands->businessDaysAction);
  openCommand = new OpenCommand(this, guard_, names_, savePlace_, *businessDaysCommands,
                                [this](const page::PageRequest& read) { TakeSettings(read); });
  fileMenu->insertAction(writeAction, openCommand->openAction);
  fileMenu->insertAction(writeAction, businessDaysCommands->pastedRulesAction);
  CreatePublishCommands();
  CreatePictureCommands();
}

// Apart from the page's entries, before the separator above 終了.
void TfrmMain::CreatePublishCommands() {
  publishCommands = new PublishCommands(this, guard_, savePlace_, writeNotice, [this] {
    return PublishedMonths{BusinessDays(),
                           {std::chrono::year{calMain->Year()} /
                                std::chrono::month{static_cast<unsigned>(calMain->Month())},
                            monthCountGroup->checkedAction()->data().toInt()}};
  });
  QAction* const lastSeparator =
      fileMenu->actions().at(fileMenu->actions().indexOf(exitAction) - 1);
  fileMenu->insertSeparator(lastSeparator);
  fileMenu->insertActions(lastSeparator,
                          {publishCommands->noticeTextAction, publishCommands->profileDatesAction,
                           publishCommands->calendarFileAction});
}

// The page as the preview draws it, named as the page written would be.
void TfrmMain::CreatePictureCommands() {
  pictureCommands = new PictureCommands(this, guard_, savePlace_, writeNotice, [this] {
    const int months = monthCountGroup->checkedAction()->data().toInt();
    return PictureSource{page::PageModelOf(CurrentRequest(page::PageEncoding::kUtf8)),
                         savePlace_.Name(calMain->Year(), calMain->Month(), months),
                         BusinessDays(),
                         {std::chrono::year{calMain->Year()} /
                              std::chrono::month{static_cast<unsigned>(calMain->Month())},
                          months}};
  });
  fileMenu->insertActions(publishCommands->noticeTextAction,
                          {pictureCommands->pictureFileAction, pictureCommands->copyPictureAction});
}

const BusinessDaysChoice& TfrmMain::BusinessDays() const {
  return businessDaysCommands->Choice();
}

void TfrmMain::TakeSettings(const page::PageRequest& read) {
  cbFilling->setEditText(QString::fromStdString(read.fillText));
  SetBoxText(edBorder, QString::fromStdString(read.borderText));
  rgAlign->SetItemIndex(read.alignIndex);
  rgZenHan->SetItemIndex(read.fullWidth ? 1 : 0);
  markDaysAction->setChecked(read.choices.markDays);
  mondayFirstAction->setChecked(read.choices.mondayFirst);
  eraAction->setChecked(read.choices.eraHeading);
  for (QAction* count : monthCountGroup->actions()) {
    count->setChecked(count->data().toInt() == read.choices.monthCount);
  }
  (read.choices.layout == page::MonthLayout::kHorizontal ? horizontalAction : verticalAction)
      ->setChecked(true);
  formAndEncoding_ = {read.choices.form, read.choices.encoding};  // no pick over it
  ShowHeldChoices();
  // The calendar shows the rules; the page follows them and the 月数 and 並べ方 entries,
  // set without their signals.
  businessDaysCommands->Take({read.choices.businessDays, read.choices.businessRules});
}

// ---- year and month entry ----

void TfrmMain::edYearChange() {
  try {
    calMain->SetYear(StrToInt(edYear->text()));
  } catch (const std::exception&) {
    const int year = static_cast<int>(today_().year());
    SetBoxText(edYear, QString::number(year));
    calMain->SetYear(year);
  }
}

void TfrmMain::edMonthChange() {
  if (edMonth->text().isEmpty()) return;
  try {
    // Each step reads the box afresh: a nested change may have corrected it.
    if (StrToInt(edMonth->text()) > 12) {
      SetBoxText(edMonth, QStringLiteral("12"));
      calMain->SetMonth(12);
    } else {
      calMain->SetMonth(StrToInt(edMonth->text()));
    }
    if (StrToInt(edMonth->text()) >= 1) {
      calMain->SetMonth(StrToInt(edMonth->text()));
    } else {
      calMain->SetMonth(1);
      SetBoxText(edMonth, QStringLiteral("1"));
    }
  } catch (const std::exception&) {
    const int month = static_cast<int>(static_cast<unsigned>(today_().month()));
    SetBoxText(edMonth, QString::number(month));
    calMain->SetMonth(month);
  }
}

void TfrmMain::udYearClick(SpinnerArrow) {
  calMain->SetYear(udYear->Position());
}

void TfrmMain::udMonthClick(SpinnerArrow button) {
  if (button == SpinnerArrow::kUp && udMonth->Position() > 12) udMonth->SetPosition(1);
  if (button == SpinnerArrow::kDown && udMonth->Position() < 1) udMonth->SetPosition(12);
  calMain->SetMonth(udMonth->Position());
}

void TfrmMain::edYearKeyPress(QChar& key) {
  FilterNumericKey(key);
}
void TfrmMain::edMonthKeyPress(QChar& key) {
  FilterNumericKey(key);
}
void TfrmMain::edBorderKeyPress(QChar& key) {
  FilterNumericKey(key);
}

void TfrmMain::showEvent(QShowEvent* event) {
  // Placed before the window system maps it, so it never shows off the screen first.
  if (!std::exchange(placed_, true)) PlaceOnScreen();
  QMainWindow::showEvent(event);
}

// The designed place where the whole window, frame included, fits the screen's
// free area; else the least move that makes it fit (the rule of every window).
void TfrmMain::PlaceOnScreen() {
  FitOnScreen(*this, kScreenPosition);
}

// Typed characters of the three numeric boxes go through their key handlers.
// Keys without printable text (navigation, Delete, Tab, shortcuts) are the
// box's own business.
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  const QString text = keyEvent->text();
  const bool shortcut = keyEvent->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (text.isEmpty() || shortcut || !text.front().isPrint()) {
    return QMainWindow::eventFilter(watched, event);
  }
  QChar key = text.front();
  if (watched == edYear) {
    edYearKeyPress(key);
  } else if (watched == edMonth) {
    edMonthKeyPress(key);
  } else if (watched == edBorder) {
    edBorderKeyPress(key);
  } else {
    return QMainWindow::eventFilter(watched, event);
  }
  return key.isNull();  // a refused character is swallowed
}
