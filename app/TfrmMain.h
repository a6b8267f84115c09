// -----------------------------------------------------------------------------
// File: TfrmMain.h
// -----------------------------------------------------------------------------
//
// The main window: the page's settings, the month calendar, the menus and the
// write command.

#ifndef APP_TFRMMAIN_H_
#define APP_TFRMMAIN_H_

#include <QMainWindow>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "HandlerGuard.h"
#include "PrintCommand.h"
#include "controls/TUpDown.h"
#include "dialogs/TSaveDialog.h"
#include "page/PageRequest.h"
#include "runtime/BusinessDaysForm.h"
#include "runtime/FormAndEncoding.h"
#include "runtime/RunTime.h"
#include "runtime/SavePlace.h"
#include "runtime/WeekdayNames.h"
#include "startup/LazyChild.h"

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPrinter;
class QPushButton;
class TAboutBox;
class BusinessDaysCommands;
class OpenCommand;
class PictureCommands;
class PublishCommands;
class TCalendar;
class WriteNotice;
class RadioGroup;
class PreviewWindow;

// The program's one working window: every setting of the page, the month
// calendar that shows the chosen month, and the buttons that write the page
// and end the program. Controls and handlers carry the names of the original
// design; handlers read the controls when they run and keep no state. The
// 書式 menu's choices hold until the window closes. Two of them are held as
// values, each changed from more than one place: the business days (営業日),
// by their commands (BusinessDaysCommands: the dialog, the calendar's day
// menu, a page read), and 形式 and 文字コード, by 書式 → 形式 and 文字コード and
// by 開く. 開く has a class of its own too (OpenCommand);
// the window makes the commands, puts their entries in its menus, and hands
// them its guard.
class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(const TodayFunction& today = LocalToday,
                    const WeekdayNames& names = WeekdayNames::FromLocale(QLocale()),
                    QWidget* parent = nullptr);
  ~TfrmMain() override;

  QMenuBar* mnMain;
  QMenu* fileMenu;
  QAction* writeAction;     // 書き出し(&W)... Ctrl+S, the write button's command
  QAction* copyPageAction;  // ページをコピー(&C) Ctrl+Shift+C
  QAction* previewAction;   // プレビュー(&V)
  QAction* printAction;     // 印刷(&P)... Ctrl+P
  QAction* exitAction;      // 終了(&X)
  QMenu* formatMenu;
  QAction* markDaysAction;     // 土日・祝日に色(&C)
  QAction* mondayFirstAction;  // 月曜始まり(&M)
  QAction* eraAction;          // 和暦(&J)
  QMenu* monthCountMenu;       // 月数(&N): 1, 2, 3, 6 or 12 months, one of them checked
  QActionGroup* monthCountGroup;
  QMenu* layoutMenu;  // 並べ方(&L): 縦に or 横に, one of them checked
  QActionGroup* layoutGroup;
  QAction* verticalAction;
  QAction* horizontalAction;
  QMenu* formMenu;  // 形式(&K): the classic page or HTML5
  QActionGroup* formGroup;
  QMenu* encodingMenu;  // 文字コード(&E): Shift_JIS or UTF-8, for the file written
  QActionGroup* encodingGroup;
  QAction* About1;
  QFrame* Bevel1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  TCalendar* calMain;
  QLineEdit* edYear;
  TUpDown* udYear;
  QLineEdit* edMonth;
  TUpDown* udMonth;
  QComboBox* cbFilling;
  QLineEdit* edBorder;
  RadioGroup* rgAlign;
  RadioGroup* rgZenHan;
  QPushButton* bbtWrite;
  QPushButton* bbtEnd;
  WriteNotice* writeNotice;                // "… を書き出しました" after a write
  TSaveDialog* dlgSave = nullptr;          // made when first needed; see SaveDialog()
  PreviewWindow* previewWindow = nullptr;  // made when first asked for
  LazyChild<TAboutBox> AboutBox{this};     // made when first shown: it costs start-up time
  // 書式 → 営業日, the day menu, ファイル → 貼り付けたページから読む
  BusinessDaysCommands* businessDaysCommands = nullptr;
  OpenCommand* openCommand = nullptr;  // ファイル → 開く
  // ファイル → お知らせ文をコピー, Google用の日付, カレンダーファイル
  PublishCommands* publishCommands = nullptr;
  PictureCommands* pictureCommands = nullptr;

  void FormCreate();
  void bbtWriteClick();
  void bbtEndClick();
  void About1Click();
  void copyPage();
  void showPreview();
  void printPage();
  void formChosen();  // 書式 → 形式: the preview follows
  void encodingChosen();  // 書式 → 文字コード: the next write takes it, over an existing page's
  void mondayFirstToggled();
  void pageChanged();  // any setting changed: the open preview follows
  void edYearChange();
  void edMonthChange();
  void udYearClick(SpinnerArrow button);
  void udMonthClick(SpinnerArrow button);
  void edYearKeyPress(QChar& key);
  void edMonthKeyPress(QChar& key);
  void edBorderKeyPress(QChar& key);

  // The business days held for the run.
  const BusinessDaysChoice& BusinessDays() const;

  // The save dialog, made on first use: building it costs more than the rest
  // of the window at start-up.
  TSaveDialog* SaveDialog();
  // The printer the print command uses, made on first use; its settings hold
  // until the window closes.
  QPrinter* Printer();
  PrintCommand& Printing() { return printing_; }

  // The page as the controls and the 書式 menu ask for it now, in `encoding`.
  page::PageRequest CurrentRequest(page::PageEncoding encoding) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // 終了 and the window's close button: 営業日 work that no page keeps is asked about.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenus();
  // The 営業日 and 開く commands, their entries put in the menus.
  void CreateCommands();
  void CreatePublishCommands();  // お知らせ文 and カレンダーファイル, in ファイル
  void CreatePictureCommands();  // 画像として書き出し and 画像をコピー, before them
  // Sets every control and choice that `read` (an opened page) holds; the
  // year, the month and the calendar stay.
  void TakeSettings(const page::PageRequest& read);
  void CreateLayoutMenu();
  void CreateFormMenu();
  void CreateEncodingMenu();
  void CreatePrintCommand();
  void ShowHeldChoices();  // 書式 → 形式 and 文字コード check the choices held
  void AddAccessKeys();
  void ConnectHandlers();
  void PlaceOnScreen();
  bool ConfirmOverwrite(const QString& fileName);
  // Quitting with 営業日 work that no page keeps: はい quits, いいえ (the default) stays.
  bool ConfirmQuit();
  // A warning with はい and いいえ; true for はい.
  bool AskYesNo(const QString& text, QMessageBox::StandardButton defaultButton);
  // The page in Unicode as copy and preview give it.
  QString CurrentPageText() const;

  // Runs a handler inside the error box's guard.
  template <typename Handler>
  bool Guarded(Handler&& handler);

  // Connects `signal` to a handler that runs inside the guard.
  template <typename Sender, typename Signal>
  void OnEvent(Sender* sender, Signal signal, void (TfrmMain::*handler)());
  // The same for a spinner's click; a step whose handler fails is taken back.
  void OnSpinnerClick(TUpDown* spinner, void (TfrmMain::*handler)(SpinnerArrow));
  // Connects a box's change handler. Run by a user's edit it has the guard of its
  // own; run by SetBoxText its failure comes out of that call instead.
  void OnChange(QLineEdit* box, void (TfrmMain::*handler)());

  // Sets a box's text from a handler: the box's change handler runs at once,
  // and a failure in it comes out of this call, as if setText had raised it, so
  // the handler that set the text deals with it and the error box shows once.
  void SetBoxText(QLineEdit* box, const QString& text);

  HandlerGuard guard_{this};                   // every handler's, the commands' too
  PrintCommand printing_{SystemPrinterNames};  // 印刷, its printer and its title
  TodayFunction today_;
  WeekdayNames names_;
  FormAndEncoding formAndEncoding_;              // shown by 書式 → 形式 and 文字コード
  bool placed_ = false;                          // placed on its screen once, when first shown
  SavePlace savePlace_;                          // where the save and open dialogs open
  std::exception_ptr* nestedFailure_ = nullptr;  // where SetBoxText collects a failure
};

#endif  // APP_TFRMMAIN_H_
