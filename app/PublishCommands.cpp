/*
 * Hands the closures of the months shown to places outside the page: two commands put text on the
 * clipboard and one writes a calendar file. Each starts with Take, which fetches the business days
 * and months afresh and stops the command with a message while 営業日 is not shown. From there a
 * command works on that one copy, passing its rules and months to the page functions that make the
 * text or bytes. Messages go through Tell, and a written file is told in the window's notice.
 */
#include "PublishCommands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <filesystem>
#include <string>

#include "controls/AccessKeyText.h"
#include "controls/WriteNotice.h"
#include "dialogs/CalendarFileDialog.h"
#include "dialogs/ExportDialogs.h"
#include "dialogs/ModalRun.h"
#include "page/file/PageFile.h"
#include "page/notice/CalendarFile.h"
#include "page/notice/NoticeText.h"
#include "page/notice/ProfileDates.h"
#include "runtime/WindowPlacement.h"

namespace {

constexpr char kCalendarSuffix[] = "ics";

// The months as a page of them is named, without its suffix: 2024年5月-7月.
QString MonthsName(page::ShownMonths months) {
  // chrono::month converts to unsigned only, hence the two casts. MonthsPageName gives a page's
  // file name; completeBaseName takes its suffix off so that messages and other suffixes can use
  // the rest.
  return QFileInfo(MonthsPageName(static_cast<int>(months.first.year()),
                                  static_cast<int>(static_cast<unsigned>(months.first.month())),
                                  months.count))
      .completeBaseName();
}

void CopyText(const std::string& text) {
  // Replaces what the clipboard held. The text is read as UTF-8.
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace

QString CalendarFileName(page::ShownMonths months) {
  return MonthsName(months) + QLatin1Char('.') + QLatin1String(kCalendarSuffix);
}

// floor drops the fraction and never rounds up: 10:15:30.9 becomes 10:15:30.
std::chrono::sys_seconds PublishCommands::Now() {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// The window is the QObject parent and so deletes this object with itself. `place` is held by
// reference and `notice` by pointer, so both must last as long as the commands can run.
PublishCommands::PublishCommands(QWidget* window, const HandlerGuard& guard, SavePlace& place,
                                 WriteNotice* notice, Shown shown)
    : QObject(window), window_(window), place_(place), notice_(notice), shown_(std::move(shown)) {
  setObjectName(QStringLiteral("publishCommands"));
  const auto entry = [this](const char* name, const QString& text) {
    // Owned by this object, so the entries go when the commands do, whichever menu shows them.
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  noticeTextAction = entry("noticeTextAction", QStringLiteral("お知らせ文をコピー(&T)"));
  noticeTextAction->setToolTip(QStringLiteral("表示中の月の休業日を文章にしてコピーします"));
  profileDatesAction =
      entry("profileDatesAction", QStringLiteral("Googleビジネスプロフィール用の日付をコピー(&G)"));
  profileDatesAction->setToolTip(
      QStringLiteral("特別営業時間に入力する日付を一日一行でコピーします"));
  calendarFileAction =
      entry("calendarFileAction", QStringLiteral("カレンダーファイルとして書き出し(.ics)(&L)..."));
  guard.OnEvent(noticeTextAction, &QAction::triggered, this, &PublishCommands::copyNoticeText);
  guard.OnEvent(profileDatesAction, &QAction::triggered, this, &PublishCommands::copyProfileDates);
  guard.OnEvent(calendarFileAction, &QAction::triggered, this, &PublishCommands::writeCalendarFile);
}

// Fills *taken in both cases; the result alone says whether the command may go on. `command` is
// the title of the message shown on refusal.
bool PublishCommands::Take(const QString& command, PublishedMonths* taken) const {
  *taken = shown_();
  if (taken->businessDays.shown) return true;
  Tell(command,
       QStringLiteral("営業日を示していません。書式 → 営業日 で「営業日を示す」を選んでください。"),
       false);
  return false;
}

// Blocks until the user closes the box, so what follows a call runs only after that.
void PublishCommands::Tell(const QString& title, const QString& text, bool warning) const {
  QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                  QMessageBox::Ok, window_);
  ::PlaceOnScreen(box);
  NameWithoutAccessKeys(&box);
  RunModal(box);
}

void PublishCommands::copyNoticeText() {
  PublishedMonths taken;
  if (!Take(QStringLiteral("お知らせ文をコピー"), &taken)) return;
  // A reference into `taken`, which must stay alive while the rules are used.
  const koyomi::BusinessRules& rules = taken.businessDays.rules;
  CopyText(page::NoticeText(rules, taken.months, rules.words));
}

// The service takes a long closure only as 臨時休業: told once the lines are
// on the clipboard, so that the user knows which of them to enter otherwise.
void PublishCommands::copyProfileDates() {
  const QString title = QStringLiteral("Googleビジネスプロフィール用の日付をコピー");
  PublishedMonths taken;
  if (!Take(title, &taken)) return;
  const koyomi::BusinessRules& rules = taken.businessDays.rules;
  const page::ProfileDates dates = page::BusinessProfileDates(rules, taken.months, rules.words);
  // Checked before the copy, so the clipboard keeps what it held. The message names the months and
  // uses the user's own words for the two kinds of day.
  if (dates.lines.empty()) {
    Tell(title,
         QStringLiteral("%1の%2と%3はありません。コピーしませんでした。")
             .arg(MonthsName(taken.months), QString::fromStdString(rules.words.closedDays),
                  QString::fromStdString(rules.words.specialOpening)),
         false);
    return;
  }
  CopyText(dates.lines);
  if (!dates.warning.empty()) {
    Tell(title, QStringLiteral("コピーしました。\n\n") + QString::fromStdString(dates.warning),
         true);
  }
}

// The months are chosen first and the file made before the name is asked
// for: months with nothing to write are refused before any file is touched.
void PublishCommands::writeCalendarFile() {
  PublishedMonths taken;
  if (!Take(QStringLiteral("カレンダーファイルとして書き出し"), &taken)) return;
  // The dialog gets the months' name and their first year as its starting values. Cancelling it
  // ends the command before any bytes are made.
  CalendarFileDialog choice(window_, MonthsName(taken.months),
                            static_cast<int>(taken.months.first.year()));
  if (RunModal(choice) != QDialog::Accepted) return;
  // With the whole year chosen, the year comes from the dialog and can differ from that of the
  // months shown; the rules stay those held in the window.
  const page::ShownMonths months =
      choice.WholeYear() ? page::WholeYear(std::chrono::year{choice.Year()}) : taken.months;
  const koyomi::BusinessRules& rules = taken.businessDays.rules;
  // The clock is read here, so the stamp is from before the save dialog opens, however long the
  // user takes over the name.
  const std::string bytes = page::WriteCalendarFile(rules, months, {{}, clock_(), rules.words});

  // The proposed name comes from the months chosen, not those shown: for all of 2024 it is
  // 2024年.ics even if the window shows May.
  const QString fileName =
      AskExportPath(window_, QStringLiteral("カレンダーファイルとして書き出し"),
                    QStringLiteral("iCalendar ファイル"), QLatin1String(kCalendarSuffix),
                    place_.Folder(), CalendarFileName(months));
  if (fileName.isEmpty()) return;
  // The name as UTF-16, never through a narrow code page that may not hold it.
  page::SavePageFile(std::filesystem::path(fileName.toStdU16String()), bytes);
  // Reached only when the save has not thrown, so the notice never tells of a file that failed. It
  // gives the name without the folder.
  notice_->ShowWritten(QFileInfo(fileName).fileName());
}
