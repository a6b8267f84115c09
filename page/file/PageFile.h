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
// also removes those it made for the page's owner).
//
// The page is rewritten in place where a replacement would lose something: the
// folder refuses a new file or keeps every name (append-only), the page has
// other names (hard links) or is a mount point, or its owner, group, mode or
// attributes cannot be given to a new file. A full disk still fails before the
// old page is touched (the part beyond the old end is written first and taken
// back on failure), and two such rewrites take turns on the page's lock; but a
// crash, power cut or kill in the middle of one can leave the page torn.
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

// The message (UTF-8) that writing to `path` would fail with because a name on
// it, or the whole path, is longer than the system takes there ("ﾌｧｲﾙ名が長すぎます
// (300 ﾊﾞｲﾄ、最大 255 ﾊﾞｲﾄ)"); none where every part is within its limit.
[[nodiscard]] std::optional<std::string> NameTooLongMessage(const std::filesystem::path& path);

}  // namespace page

#endif  // PAGE_FILE_PAGEFILE_H_
