#ifndef APP_TFRMMAIN_H_
#define APP_TFRMMAIN_H_

#include <QMainWindow>
#include <exception>

#include "LazyChild.h"
#include "RunTime.h"
#include "TUpDown.h"
#include "WeekdayNames.h"
#include "page/CalendarPage.h"

class QAction;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class TAboutBox;
class TCalendar;
class TRadioGroup;

// The program's one working window: every setting of the page, the month
// calendar that shows the chosen month, and the buttons that write the page
// and end the program. Controls and handlers carry the names of the original
// design; handlers read the controls when they run and keep no state.
class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(const TodayFunction& today = LocalToday,
                    const WeekdayNames& names = WeekdayNames::FromLocale(QLocale()),
                    QWidget* parent = nullptr);

  QMenuBar* mnMain;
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
  TRadioGroup* rgAlign;
  TRadioGroup* rgZenHan;
  QPushButton* bbtWrite;
  QPushButton* bbtEnd;
  QFileDialog* dlgSave = nullptr;       // made when first needed; see SaveDialog()
  QComboBox* cbEncoding = nullptr;      // the save dialog's 文字コード: Shift_JIS or UTF-8
  LazyChild<TAboutBox> AboutBox{this};  // made when first shown: it costs start-up time

  void FormCreate();
  void bbtWriteClick();
  void bbtEndClick();
  void About1Click();
  void edYearChange();
  void edMonthChange();
  void udYearClick(TUDBtnType button);
  void udMonthClick(TUDBtnType button);
  void edYearKeyPress(QChar& key);
  void edMonthKeyPress(QChar& key);
  void edBorderKeyPress(QChar& key);

  // The save dialog, made on first use: building it costs more than the rest
  // of the window at start-up.
  QFileDialog* SaveDialog();

  // The page's settings as the controls hold them now, in Shift_JIS.
  page::PageSettings CurrentSettings() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls(const WeekdayNames& names);
  void AddEncodingRow(QFileDialog* dialog);
  void ConnectHandlers();
  bool ConfirmOverwrite(const QString& fileName);

  // Runs a handler inside the error box's guard.
  template <typename Handler>
  bool Guarded(Handler&& handler);

  // Connects `signal` to a handler that runs inside the guard.
  template <typename Sender, typename Signal>
  void OnEvent(Sender* sender, Signal signal, void (TfrmMain::*handler)());
  // The same for a spinner's click; a step whose handler fails is taken back.
  void OnSpinnerClick(TUpDown* spinner, void (TfrmMain::*handler)(TUDBtnType));
  // Connects a box's change handler. Run by a user's edit it has the guard of its
  // own; run by SetBoxText its failure comes out of that call instead.
  void OnChange(QLineEdit* box, void (TfrmMain::*handler)());

  // Sets a box's text from a handler: the box's change handler runs at once,
  // and a failure in it comes out of this call, as if setText had raised it, so
  // the handler that set the text deals with it and the error box shows once.
  void SetBoxText(QLineEdit* box, const QString& text);

  TodayFunction today_;
  std::exception_ptr* nestedFailure_ = nullptr;  // where SetBoxText collects a failure
};

#endif  // APP_TFRMMAIN_H_
