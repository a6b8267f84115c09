// -----------------------------------------------------------------------------
// File: PageFile.h
// -----------------------------------------------------------------------------
//
// Checked output of the page file. Every operation is checked and the first
// failure throws InOutError, whose message follows the operating-system error.
//
// An existing page is never left half-written: the new content goes to a
// temporary file in the same folder that already has the old page's owner,
// mode and extended attributes before its first byte; it is synced, renamed
// over the old one, and the folder is synced. A failure leaves the old file
// exactly as it was. Temporary files that killed saves of the same page left
// behind are removed first (only unlocked ones of the saving user).
//
// The page is rewritten in place (space reserved first, so a full disk still
// fails before the old page is touched) where a replacement would lose
// something: the folder refuses a new file, the page has other names (hard
// links), or its owner, group or attributes cannot be given to a new file.
// Only a crash in the middle of such a rewrite can cost the old page. Devices
// and pipes are written as they are; a pipe without a reader fails at once.

#ifndef PAGE_PAGEFILE_H_
#define PAGE_PAGEFILE_H_

#include <filesystem>
#include <string_view>

namespace page {

// Makes `bytes` the whole content of the file at `path`, creating it (0666 less
// the umask) or replacing it (keeping its owner, mode and attributes). A
// symbolic link is followed: the file it points to is replaced and the link
// stays; as the kernel does, a link in a sticky world-writable folder that
// belongs to neither the saver nor the folder's owner is refused.
void WritePageFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace page

#endif  // PAGE_PAGEFILE_H_
