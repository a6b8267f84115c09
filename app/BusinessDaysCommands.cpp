/*
 * Three sources feed one held choice: the rules dialog, the calendar's day menu and a page read
 * from the clipboard or handed over by a caller. Each path finishes its parsing, checks and
 * questions before it assigns choice_, then calls Changed() to bring the calendar and the window
 * up to date. A path that fails throws, and the guard around the handler shows the message, so the
 * choice held before stays in force. Kept() and Unkept() stand apart from this: they only compare
 * choice_ with what the last page holds.
 */
#include "BusinessDaysCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QString>
#include <optional>
#include <utility>

#include "controls/SingleLineValidator.h"
#include "controls/TCalendar.h"
#include "dialogs/BusinessDaysDialog.h"
#include "page/BusinessColours.h"
#include "page/PageReader.h"
#include "page/RulesCommentSearch.h"
#include "runtime/TextForPage.h"
#include "runtime/WindowPlacement.h"

BusinessDaysCommands::BusinessDaysCommands(QWidget* window, const HandlerGuard& guard,
                                           TCalendar* calendar, std::function<void()> changed)
    : QObject(window),
      window_(window),
      guard_(guard),
      calendar_(calendar),
      changed_(std::move(changed)) {
  setObjectName(QStringLiteral("businessDaysCommands"));
  businessDaysAction = new QAction(QStringLiteral("営業日(&B)..."), this);
  businessDaysAction->setObjectName(QStringLiteral("businessDaysAction"));
  pastedRulesAction = new QAction(QStringLiteral("貼り付けたページから読む(&R)"), this);
  pastedRulesAction->setObjectName(QStringLiteral("pastedRulesAction"));

  dayMenu = new QMenu(window);
  dayMenu->setObjectName(QStringLiteral("dayMenu"));
  // An action group is exclusive by default, so checking one kind unchecks the one before it.
  auto* kinds = new QActionGroup(dayMenu);
  const auto kind = [this, kinds](const char* name, const QString& text, SingleDayChoice choice) {
    QAction* action = kinds->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    dayMenu->addAction(action);
    // Connected to triggered, not toggled: showDayMenu() calls setChecked() to mark the current
    // kind, and that must not run setDayKind(). `choice` is captured by value because the lambda
    // outlives this call.
    connect(action, &QAction::triggered, this,
            [this, choice] { guard_.Run([this, choice] { setDayKind(choice); }); });
    return action;
  };
  dayNormalAction = kind("dayNormalAction", QStringLiteral("通常(&N)"), SingleDayChoice::kNormal);
  dayClosedAction =
      kind("dayClosedAction", QStringLiteral("臨時休業(&C)..."), SingleDayChoice::kClosed);
  dayMorningAction =
      kind("dayMorningAction", QStringLiteral("午前休(&M)..."), SingleDayChoice::kMorningClosed);
  dayAfternoonAction = kind("dayAfternoonAction", QStringLiteral("午後休(&A)..."),
                            SingleDayChoice::kAfternoonClosed);
  dayOpenAction = kind("dayOpenAction", QStringLiteral("臨時営業(&O)..."), SingleDayChoice::kOpen);
  dayMenu->addSeparator();
  dayMenu->addAction(businessDaysAction);

  guard_.OnEvent(businessDaysAction, &QAction::triggered, this,
                 &BusinessDaysCommands::showBusinessDays);
  guard_.OnEvent(pastedRulesAction, &QAction::triggered, this,
                 &BusinessDaysCommands::readPastedPage);
  // This signal carries a point, while OnEvent() takes only handlers without arguments, so the
  // guard is entered by hand.
  connect(calendar_, &TCalendar::DayMenuRequested, this,
          [this](const QPoint& at) { guard_.Run([this, at] { showDayMenu(at); }); });
}

void BusinessDaysCommands::Take(const BusinessDaysChoice& choice) {
  choice_ = choice;
  Changed();
}

// The rules are in force before the notice opens, so closing the notice decides nothing. Kept() is
// not called here: Unkept() goes on comparing with the last page written or opened.
void BusinessDaysCommands::TakeRules(const koyomi::BusinessRules& rules, const QString& source) {
  Take({.shown = true, .rules = rules});
  QMessageBox notice(QMessageBox::Information, QStringLiteral("営業日"),
                     source + QStringLiteral("から営業日の規則を読みました。Make Sorvane "
                                             "が書き出したままのページではないので、"
                                             "ほかの設定はそのままです。"),
                     QMessageBox::Ok, window_);
  notice.setObjectName(QStringLiteral("rulesNotice"));
  ::PlaceOnScreen(notice);
  notice.exec();
}

// Call this once choice_ already holds the page's rules; called earlier, it would record the
// choice from before.
void BusinessDaysCommands::Kept() {
  kept_.Kept(choice_);
}

bool BusinessDaysCommands::Unkept() const {
  return kept_.Unkept(choice_);
}

// The connection is made together with the dialog, once. Connecting at each opening would run
// acceptBusinessDays() several times for one OK.
BusinessDaysDialog* BusinessDaysCommands::RulesDialog() {
  if (businessDaysDialog != nullptr) return businessDaysDialog;
  businessDaysDialog = new BusinessDaysDialog(window_);
  guard_.OnEvent(businessDaysDialog, &BusinessDaysDialog::AcceptRequested, this,
                 &BusinessDaysCommands::acceptBusinessDays);
  return businessDaysDialog;
}

void BusinessDaysCommands::showBusinessDays() {
  BusinessDaysDialog* dialog = RulesDialog();
  dialog->Load(FormOf(choice_));  // what a cancelled visit changed is gone
  // The result of exec() is not needed: on OK, acceptBusinessDays() has stored the choice while
  // the dialog was still open.
  dialog->exec();
}

// Runs while the dialog is open and closes it only at the end. The checks go from the rules' text
// to the colours to the year-end period, and a throw or a refusal at any of them leaves both
// choice_ and the dialog as they were.
void BusinessDaysCommands::acceptBusinessDays() {
  const BusinessDaysForm form = businessDaysDialog->Form();
  BusinessDaysChoice accepted;
  try {
    accepted = ChoiceOf(form, choice_);
  } catch (const koyomi::BusinessDaysError& error) {
    businessDaysDialog->ShowFaultyLine(error.Line());  // the dialog stays open for mending
    // Rethrown so that the guard shows the message, after the faulty line has been marked in the
    // dialog.
    throw;
  }
  // The page's rule for fills, asked before the colours are taken rather than
  // when a page is written: the dialog stays open at them.
  if (const std::string fault = page::FillsFault(page::FillsOfChoice(form.colours), form.words);
      !fault.empty()) {
    businessDaysDialog->ShowColourPage();
    // Thrown outside the try block above, so ShowFaultyLine() does not run for a fault in the
    // colours.
    throw koyomi::BusinessDaysError(0, fault);
  }
  const std::optional<PeriodQuestion> question = LongYearEndPeriod(form);
  // Declining is no error: the handler returns quietly and the user can go on editing.
  if (question && !businessDaysDialog->ConfirmPeriod(*question)) return;
  choice_ = std::move(accepted);
  businessDaysDialog->accept();
  Changed();
}

void BusinessDaysCommands::showDayMenu(const QPoint& at) {
  if (dayMenu->isVisible()) return;  // a window system may ask twice for one key
  const std::chrono::year_month_day date = calendar_->Date();
  const SingleDayChoice choice = SingleDayChoiceOf(choice_.rules, date);
  // Marks the selected day's kind even while the business days are hidden and the entry is
  // disabled.
  ActionOf(choice)->setChecked(true);
  for (QAction* action :
       {dayNormalAction, dayClosedAction, dayMorningAction, dayAfternoonAction, dayOpenAction}) {
    action->setEnabled(choice_.shown);
  }
  dayMenu->popup(at);
  // popup() returns at once, so the highlight can be set on the open menu. With a closed day and
  // the business days shown, it falls on dayClosedAction; with them hidden, the five kinds are
  // disabled and it falls on businessDaysAction, which still works.
  dayMenu->setActiveAction(choice_.shown ? ActionOf(choice) : businessDaysAction);
}

QAction* BusinessDaysCommands::ActionOf(const SingleDayChoice choice) const {
  switch (choice) {
    case SingleDayChoice::kNormal:
      return dayNormalAction;
    case SingleDayChoice::kClosed:
      return dayClosedAction;
    case SingleDayChoice::kOpen:
      return dayOpenAction;
    case SingleDayChoice::kMorningClosed:
      return dayMorningAction;
    case SingleDayChoice::kAfternoonClosed:
      return dayAfternoonAction;
  }
  // Reached only by a value outside the enumerators. Without a default label, compilers can warn
  // when a new kind has no case.
  return dayNormalAction;
}

// Acts on the day selected in the calendar now, the same source showDayMenu() reads. The normal
// kind skips the question and passes on an empty note.
void BusinessDaysCommands::setDayKind(const SingleDayChoice kind) {
  const std::chrono::year_month_day date = calendar_->Date();
  QString note;
  if (kind != SingleDayChoice::kNormal) {
    QInputDialog ask(window_);
    ask.setObjectName(QStringLiteral("dayNoteDialog"));
    // The kind in the business's words: 臨時休診, 午後休診.
    const koyomi::BusinessWords& words = choice_.rules.words;
    // kNormal was ruled out above, so the last branch can only mean kOpen.
    const std::string& title = kind == SingleDayChoice::kClosed            ? words.specialClosing
                               : kind == SingleDayChoice::kMorningClosed   ? words.morningClosing
                               : kind == SingleDayChoice::kAfternoonClosed ? words.afternoonClosing
                                                                           : words.specialOpening;
    ask.setWindowTitle(QString::fromStdString(title));
    // A half day's note may give the hours: 13時まで.
    const bool half =
        kind == SingleDayChoice::kMorningClosed || kind == SingleDayChoice::kAfternoonClosed;
    // The last argument fills the place after 可: a half day reads 「なくても可。例: 13時まで」, another kind
    // just 「なくても可」.
    ask.setLabelText(QStringLiteral("%1年%2月%3日のメモ(&M)（%4文字まで、なくても可%5）:")
                         .arg(calendar_->Year())
                         .arg(calendar_->Month())
                         .arg(calendar_->Day())
                         .arg(koyomi::kMaxNoteLength)
                         .arg(half ? QStringLiteral("。例: 13時まで") : QString()));
    ask.setTextValue(QString::fromStdString(SingleDayNote(choice_.rules, date)));
    ask.setOkButtonText(QStringLiteral("OK"));
    ask.setCancelButtonText(QStringLiteral("キャンセル"));
    // QInputDialog offers no accessor for its edit field, so it is looked up among the children;
    // if none is found, the question is asked without the validator.
    if (auto* box = ask.findChild<QLineEdit*>()) {
      box->setValidator(
          new SingleLineValidator(box, box, static_cast<int>(koyomi::kMaxNoteLength)));
      box->setAccessibleName(QStringLiteral("メモ"));
    }
    ::PlaceOnScreen(ask);
    // Cancelling keeps the day's former kind as well as its note. An empty note confirmed with OK
    // still sets the kind.
    if (ask.exec() != QDialog::Accepted) return;
    note = ask.textValue().trimmed();
  }
  choice_.rules = WithSingleDay(choice_.rules, date, kind, TextForPage(note));
  Changed();
}

void BusinessDaysCommands::readPastedPage() {
  const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
  std::optional<koyomi::BusinessRules> rules;
  // The plain text goes first, as an editor's HTML view is copied that way; the markup is tried
  // only if the text holds no rules. A clipboard without data gives two empty strings.
  for (const QString& text : {pasted != nullptr ? pasted->text() : QString(),
                              pasted != nullptr ? pasted->html() : QString()}) {
    rules = page::FindRulesComment(text.toStdString(), page::RulesSource::kClipboard);
    if (rules) break;
  }
  if (!rules) {
    throw page::PageReadError(
        "クリップボードに営業日の注記（「<!-- makesorvane 営業日 1」で始まる行）がありません。"
        "投稿の HTML をコピーしてから選んでください。");
  }
  TakeRules(*rules, QStringLiteral("貼り付けたページ"));
}

void BusinessDaysCommands::Changed() {
  // Hiding the business days takes the rules from the calendar only; choice_ still has them. The
  // calendar is updated before the callback, so the callback finds it current.
  calendar_->SetBusinessRules(choice_.shown ? std::optional(choice_.rules) : std::nullopt);
  changed_();
}
