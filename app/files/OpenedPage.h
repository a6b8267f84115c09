// -----------------------------------------------------------------------------
// File: OpenedPage.h
// -----------------------------------------------------------------------------
//
// A page file read back for the open command.

#ifndef APP_FILES_OPENEDPAGE_H_
#define APP_FILES_OPENEDPAGE_H_

#include <QString>
#include <array>
#include <optional>
#include <string>

#include "koyomi/BusinessDays.h"
#include "page/PageRequest.h"

// Returns the request that makes the page at `path` again (page::ReadPage),
// with `dayNames` and `fullDayNames` (UTF-8, [0] = Sunday) as the window's.
// Throws page::PageReadError, its message naming the file as the system
// writes it, for a folder, what is no regular file (a named pipe, a socket, a
// device: refused before anything is read, so the window never waits on it),
// a file that is missing, in a folder that may not be entered, cannot be read
// or is larger than any page, and every page ReadPage refuses.
[[nodiscard]] page::PageRequest ReadPageFile(const QString& path,
                                             const std::array<std::string, 7>& dayNames,
                                             const std::array<std::string, 7>& fullDayNames);

// What 開く takes from a file: a page this program wrote, whole, or from any
// other page or text file that holds a rules comment (one WordPress gave
// back, one saved from the browser), the 営業日 rules alone.
struct OpenedFile {
  std::optional<page::PageRequest> page;
  koyomi::BusinessRules rules;  // when `page` is none
};

// ReadPageFile, but a file that ReadPage refuses and that holds a rules
// comment (page::FindRulesComment) gives its rules. Throws as ReadPageFile
// for every other file, and for a rules comment that cannot be read.
[[nodiscard]] OpenedFile OpenPageFile(const QString& path,
                                      const std::array<std::string, 7>& dayNames,
                                      const std::array<std::string, 7>& fullDayNames);

#endif  // APP_FILES_OPENEDPAGE_H_
