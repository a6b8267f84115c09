// -----------------------------------------------------------------------------
// File: PageFileFolder.h
// -----------------------------------------------------------------------------
//
// What a page's folder allows, asked before a save makes a temporary file
// there. Internal to the page library; one file per platform.

#ifndef PAGE_FILE_PAGEFILEFOLDER_H_
#define PAGE_FILE_PAGEFILEFOLDER_H_

#include <filesystem>

namespace page {

// True when the folder takes new names but never gives one up (append-only or
// immutable), so that a temporary file could be neither renamed over the page
// nor removed. False where that cannot be asked.
[[nodiscard]] bool FolderKeepsEveryName(const std::filesystem::path& folder);

// True when the folder's files may also be reached through another view (a
// FUSE mirror, a network share) whose locks and open files this one does not
// see, so that a temporary file that looks unused may be a running save's.
[[nodiscard]] bool FolderMayBeSharedUnseen(const std::filesystem::path& folder);

}  // namespace page

#endif  // PAGE_FILE_PAGEFILEFOLDER_H_
