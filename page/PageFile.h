// -----------------------------------------------------------------------------
// File: PageFile.h
// -----------------------------------------------------------------------------
//
// Checked output of the page file. Every operation is checked and the first
// failure throws InOutError, whose message follows the operating-system error.
//
// An existing page is never left half-written: the new content goes to a
// temporary file in the same folder, which is synced and renamed over the old
// one, so a failure leaves the old file exactly as it was. Only where the
// folder refuses a new file but the file itself is writable (or the target is
// a device such as /dev/full) is the file rewritten in place.

#ifndef PAGE_PAGEFILE_H_
#define PAGE_PAGEFILE_H_

#include <filesystem>
#include <string_view>

namespace page {

// Makes `bytes` the whole content of the file at `path`, creating it (0666 less
// the umask) or replacing it (keeping its permission bits). A symbolic link is
// followed: the file it points to is replaced and the link stays.
void WritePageFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace page

#endif  // PAGE_PAGEFILE_H_
