// -----------------------------------------------------------------------------
// File: PageFile.h
// -----------------------------------------------------------------------------
//
// Checked output of the page file. Every operation is checked and the first
// failure throws InOutError, whose message follows the operating-system error.
//
// An existing page is replaced whole: the new content goes to a temporary file
// in the same folder that already has the old page's owner, mode and extended
// attributes (on Windows its security descriptor) before its first byte; it is
// synced, renamed over the old one, and the folder is synced. A failure before
// the rename leaves the old file exactly as it was; a failure of the sync or
// close after it says that the page is written but the disk did not confirm it
// (InOutError::PageWritten()). Temporary files that killed saves of the same
// page left behind are removed first: only files of this program's name form
// that no save holds and no other program has open, of the saving user (root
// also removes those it made for the page's owner); where another view of the
// folder may hide such a save (FUSE, NFS, SMB), only old ones. On POSIX systems
// the page is opened once, without following a link, and every decision and
// every in-place write goes through what was opened; a name that no longer holds
// it at the rename is left alone (InOutError::ReplacedMeanwhile()). On Windows
// a rewrite in place opens the name without following a link and writes only
// the file that was examined.
//
// The page is rewritten in place where a replacement would lose something: the
// folder refuses a new file or keeps every name (append-only), the page has
// other names (hard links) or is a mount point, or its owner, group, mode or
// attributes cannot be given to a new file. A full disk still fails before the
// old page is touched, and two such rewrites take turns on the page's lock.
// Where the file system reserves the page's space, the whole page is written in
// one write, so a kill tears it only inside that write; elsewhere the new end is
// written and synced first, and a kill during that sync, like a crash or a power
// cut at any time of a rewrite, can leave the page torn. A failure after the
// first old byte is overwritten says so (InOutError::PageMayBeTorn()); one after
// the last write says that the page is written but unconfirmed. A new page in a
// full folder that keeps every name leaves an empty file, which the message names.
// Devices and pipes are written as they are; a pipe without a reader fails at
// once. On Windows, names that are devices (CON, aux.html, ...) or no file's are
// refused before anything is touched, and where Windows removed the old page but
// the new one could not take its name, the message names the file that holds it.

#ifndef PAGE_FILE_PAGEFILE_H_
#define PAGE_FILE_PAGEFILE_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace page {

// Makes `bytes` the whole content of the file at `path`, creating it (0666 less
// the umask) or replacing it (keeping its owner, mode and attributes). A
// symbolic link is followed: the file it points to is replaced and the link
// stays; as the kernel does, a link in a sticky world-writable folder that
// belongs to neither the saver nor the folder's owner is refused.
void WritePageFile(const std::filesystem::path& path, std::string_view bytes);

// WritePageFile for a message box shown once the save dialog has closed: an
// InOutError's message names the page first, as the user gave it
// ("「/site/5月.htm」を書き出せませんでした。ﾃﾞｨｽｸがいっぱいです"; for a page that is
// written all the same, "「/site/5月.htm」は書き出しましたが、..."); its code and
// what it left of the page are WritePageFile's.
void SavePageFile(const std::filesystem::path& path, std::string_view bytes);

// The message (UTF-8) that writing to `path` would fail with because a name on
// it, or the whole path, is longer than the system takes there ("ﾌｧｲﾙ名が長すぎます
// (300 ﾊﾞｲﾄ、最大 255 ﾊﾞｲﾄ)"); none where every part is within its limit.
[[nodiscard]] std::optional<std::string> NameTooLongMessage(const std::filesystem::path& path);

}  // namespace page

#endif  // PAGE_FILE_PAGEFILE_H_
