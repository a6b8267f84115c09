// -----------------------------------------------------------------------------
// File: SavePlace.h
// -----------------------------------------------------------------------------
//
// Where the save and open dialogs open in a run, so that the monthly routine
// (開く, the next month, 書き出し, Enter, はい) needs no search for the folder.

#ifndef APP_RUNTIME_SAVEPLACE_H_
#define APP_RUNTIME_SAVEPLACE_H_

#include <QString>

// The suffix of the pages written, which the save dialog adds to a name without one.
inline constexpr char kPageSuffix[] = "htm";

// The name of the page of `monthCount` months from `month` of `year`, as the
// page's heading counts them: 2024年5月.htm; 2024年5月-7月.htm;
// 2024年12月-2025年2月.htm; twelve months from January, 2024年.htm.
[[nodiscard]] QString MonthsPageName(int year, int month, int monthCount);

// At first the user's documents folder (the working folder of a program
// started from a menu is its install folder); then the folder of the last page
// written or opened. After 開く the save dialog also proposes that page's
// name, until a page is written elsewhere; otherwise the name of the months
// to be written.
class SavePlace {
 public:
  // The folder the next dialog opens in.
  [[nodiscard]] QString Folder() const;
  // The name the next save dialog proposes for a page of these months.
  [[nodiscard]] QString Name(int year, int month, int monthCount) const;

  void Opened(const QString& path);
  void Written(const QString& path);

  // The user's documents folder, or the home folder where there is none.
  [[nodiscard]] static QString DocumentsFolder();

 private:
  QString folder_;      // empty: nothing written or opened yet
  QString openedPath_;  // the page opened, while it is the one being written
};

#endif  // APP_RUNTIME_SAVEPLACE_H_
