// -----------------------------------------------------------------------------
// File: PublishCommands.h
// -----------------------------------------------------------------------------
//
// ファイル → お知らせ文をコピー, Googleビジネスプロフィール用の日付をコピー and
// カレンダーファイルとして書き出し (.ics): the closures of the months shown, for
// the places that take no HTML.

#ifndef APP_PUBLISHCOMMANDS_H_
#define APP_PUBLISHCOMMANDS_H_

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <utility>

#include "HandlerGuard.h"
#include "page/notice/ShownDays.h"
#include "runtime/BusinessDaysForm.h"
#include "runtime/SavePlace.h"

class CalendarFileDialog;
class QAction;
class QWidget;
class WriteNotice;

// What the commands tell: the business days held and the months the window shows.
struct PublishedMonths {
  BusinessDaysChoice businessDays;
  page::ShownMonths months;
};

// The name proposed for the calendar file of `months`, as a page of them is
// named, with the suffix ics: 2024年5月.ics, 2024年5月-7月.ics, 2024年.ics.
[[nodiscard]] QString CalendarFileName(page::ShownMonths months);

// The three commands, their entries made here; the window puts them in its
// menu. `shown` gives what they tell when they run. While 営業日 is not shown
// (the page shows no closures) each says so instead. The calendar file is
// proposed in the dialogs' folder (`place`), written as a page is, and told
// in the window's `notice`. Every handler runs inside the window's `guard`.
class PublishCommands : public QObject {
  Q_OBJECT

 public:
  using Shown = std::function<PublishedMonths()>;
  // The calendar file's DTSTAMP: the time it is written.
  using StampClock = std::function<std::chrono::sys_seconds()>;

  PublishCommands(QWidget* window, const HandlerGuard& guard, SavePlace& place, WriteNotice* notice,
                  Shown shown);

  QAction* noticeTextAction;    // お知らせ文をコピー(&T)
  QAction* profileDatesAction;  // Googleビジネスプロフィール用の日付をコピー(&G)
  QAction* calendarFileAction;  // カレンダーファイルとして書き出し(.ics)(&L)...

  // Where DTSTAMP comes from from now on (a test's fixed time).
  void SetClock(StampClock clock) { clock_ = std::move(clock); }

  void copyNoticeText();
  void copyProfileDates();  // the lines; then the warning of a long closure, if any
  void writeCalendarFile();

  // The system clock, to the second.
  [[nodiscard]] static std::chrono::sys_seconds Now();

 private:
  // What the commands tell now; false (and said so) while 営業日 is not shown.
  [[nodiscard]] bool Take(const QString& command, PublishedMonths* taken) const;
  void Tell(const QString& title, const QString& text, bool warning) const;

  QWidget* window_;
  SavePlace& place_;
  WriteNotice* notice_;
  Shown shown_;
  StampClock clock_ = Now;
};

#endif  // APP_PUBLISHCOMMANDS_H_
