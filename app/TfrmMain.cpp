#include "TfrmMain.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <exception>
#include <filesystem>
#include <limits>
#include <utility>

#include "Appearance.h"
#include "ErrorBox.h"
#include "RunTime.h"
#include "ShiftJisLengthValidator.h"
#include "SingleLineValidator.h"
#include "TAboutBox.h"
#include "TCalendar.h"
#include "TCalendarAccessible.h"
#include "TRadioGroup.h"
#include "page/EncodingError.h"
#include "page/PageFile.h"
#include "page/ShiftJis.h"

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

std::string ToShiftJis(const QString& text) {
  // A lone surrogate (pasted from a broken source) is no character at all; Qt would
  // quietly turn it into '?'.
  if (!text.isValidUtf16()) throw page::EncodingError("\uFFFD");
  return page::EncodeShiftJis(text.toStdString());
}

}  // namespace

template <typename Handler>
bool TfrmMain::Guarded(Handler&& handler) {
  return ErrorBox::Guard(this, std::forward<Handler>(handler));
}

TfrmMain::TfrmMain(const TodayFunction& today, const WeekdayNames& names, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      today_(today) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  // The icon is the application's (ApplyApplicationAppearance): decoding its PNGs again
  // for this window would cost start-up time for the same picture.
  setFont(JapaneseFont(12));
  CreateControls(names);
  ConnectHandlers();
  move(kScreenPosition);
  Guarded([this] { FormCreate(); });
}

void TfrmMain::CreateControls(const WeekdayNames& names) {
  mnMain = menuBar();
  mnMain->setObjectName(QStringLiteral("mnMain"));
  About1 = mnMain->addAction(QStringLiteral("&About"));
  About1->setObjectName(QStringLiteral("About1"));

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

  TCalendarAccessible::Install();  // before anything asks Qt for the calendar's interface
  calMain = Place(new TCalendar(today_, names, client), "calMain", {40, 40, 281, 177}, 15);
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
  // The border and fill texts have no length limit (Qt's default is 32767).
  edBorder->setMaxLength(std::numeric_limits<int>::max());
  cbFilling->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  edBorder->setValidator(new SingleLineValidator(edBorder, edBorder));
  cbFilling->setValidator(new SingleLineValidator(cbFilling->lineEdit(), cbFilling));

  rgAlign = Place(
      new TRadioGroup(QStringLiteral("位置"),
                      {QStringLiteral("左寄せ"), QStringLiteral("中央"), QStringLiteral("右寄せ")},
                      client),
      "rgAlign", {332, 76, 109, 81}, 15);

  bbtWrite = Place(
      new QPushButton(ButtonGlyph(QStringLiteral("write")), QStringLiteral("書き出し"), client),
      "bbtWrite", {256, 232, 89, 25});
  bbtEnd =
      Place(new QPushButton(ButtonGlyph(QStringLiteral("end")), QStringLiteral("終了"), client),
            "bbtEnd", {360, 232, 83, 25});
  for (QPushButton* button : {bbtWrite, bbtEnd}) button->setAutoDefault(true);  // Enter presses
  udYear = Place(new TUpDown(edYear, 1900, 2100, 1900, client), "udYear", {185, 12, 15, 23});
  udMonth = Place(new TUpDown(edMonth, 0, 13, 1, client), "udMonth", {245, 12, 15, 23});
  rgZenHan = Place(new TRadioGroup(QStringLiteral("全角・半角"),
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
}

QFileDialog* TfrmMain::SaveDialog() {
  if (dlgSave != nullptr) return dlgSave;
  dlgSave = new QFileDialog(this);
  dlgSave->setObjectName(QStringLiteral("dlgSave"));
  dlgSave->setAcceptMode(QFileDialog::AcceptSave);
  dlgSave->setFileMode(QFileDialog::AnyFile);
  dlgSave->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                      QFileDialog::HideNameFilterDetails);
  dlgSave->setDefaultSuffix(QStringLiteral("htm"));
  // The description keeps its pattern list; the trailing group is what Qt matches on.
  dlgSave->setNameFilter(QStringLiteral("HTMLファイル (*.htm,*.html) (*.htm *.html)"));
  AddEncodingRow(dlgSave);
  return dlgSave;
}

// The 文字コード row below the file type, as Japanese editors' save dialogs have it.
// The choice stays with the dialog, which lives as long as the window.
void TfrmMain::AddEncodingRow(QFileDialog* dialog) {
  auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
  auto* fileType = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  auto* label = new QLabel(QStringLiteral("文字コード(&E):"), dialog);
  cbEncoding = new QComboBox(dialog);
  cbEncoding->setObjectName(QStringLiteral("cbEncoding"));
  cbEncoding->addItems({QStringLiteral("Shift_JIS"), QStringLiteral("UTF-8")});
  cbEncoding->setAccessibleName(QStringLiteral("文字コード"));
  label->setBuddy(cbEncoding);
  const int row = grid->rowCount();
  grid->addWidget(label, row, 0);
  grid->addWidget(cbEncoding, row, 1);
  if (fileType != nullptr) QWidget::setTabOrder(fileType, cbEncoding);
}

void TfrmMain::ConnectHandlers() {
  OnChange(edYear, &TfrmMain::edYearChange);
  OnChange(edMonth, &TfrmMain::edMonthChange);
  OnSpinnerClick(udYear, &TfrmMain::udYearClick);
  OnSpinnerClick(udMonth, &TfrmMain::udMonthClick);
  OnEvent(bbtWrite, &QPushButton::clicked, &TfrmMain::bbtWriteClick);
  OnEvent(bbtEnd, &QPushButton::clicked, &TfrmMain::bbtEndClick);
  OnEvent(About1, &QAction::triggered, &TfrmMain::About1Click);
}

template <typename Sender, typename Signal>
void TfrmMain::OnEvent(Sender* sender, Signal signal, void (TfrmMain::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

void TfrmMain::OnSpinnerClick(TUpDown* spinner, void (TfrmMain::*handler)(TUDBtnType)) {
  // A step that fails is taken back: the box, spinner and calendar keep their values.
  connect(spinner, &TUpDown::Click, this, [this, spinner, handler](TUDBtnType button) {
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
  if (SaveDialog()->exec() != QDialog::Accepted) return;
  const QString fileName = SaveDialog()->selectedFiles().value(0);
  if (fileName.isEmpty()) return;
  if (QFileInfo::exists(fileName) && !ConfirmOverwrite(fileName)) return;
  const std::string pageBytes = page::FormatPage(CurrentSettings(), calMain->Cells());
  const bool utf8 = cbEncoding->currentIndex() == 1;
  // The name as UTF-16, never through a narrow code page that may not hold it.
  page::WritePageFile(std::filesystem::path(fileName.toStdU16String()),
                      utf8 ? page::PageInUtf8(pageBytes) : pageBytes);
}

bool TfrmMain::ConfirmOverwrite(const QString& fileName) {
  QMessageBox question(QMessageBox::Warning, QStringLiteral("警告"),
                       fileName + QStringLiteral("は存在します。上書きしますか？"),
                       QMessageBox::Yes | QMessageBox::No, this);
  question.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
  question.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
  question.setDefaultButton(QMessageBox::Yes);
  return question.exec() == QMessageBox::Yes;
}

page::PageSettings TfrmMain::CurrentSettings() const {
  return {ToShiftJis(edYear->text()),
          ToShiftJis(edMonth->text()),
          rgAlign->ItemIndex(),
          ToShiftJis(edBorder->text()),
          ToShiftJis(cbFilling->currentText()),
          rgZenHan->ItemIndex() == 1};
}

void TfrmMain::bbtEndClick() {
  close();
}

void TfrmMain::About1Click() {
  AboutBox->exec();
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

void TfrmMain::udYearClick(TUDBtnType) {
  calMain->SetYear(udYear->Position());
}

void TfrmMain::udMonthClick(TUDBtnType button) {
  if (button == TUDBtnType::btNext && udMonth->Position() > 12) udMonth->SetPosition(1);
  if (button == TUDBtnType::btPrev && udMonth->Position() < 1) udMonth->SetPosition(12);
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
