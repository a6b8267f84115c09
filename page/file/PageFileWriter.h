// -----------------------------------------------------------------------------
// File: PageFileWriter.h
// -----------------------------------------------------------------------------
//
// The page writer of each platform, one file per platform (PageFilePosix.cpp,
// PageFileWindows.cpp). WritePageFile, the same everywhere, adds what its
// failures need said. Internal to the page writer.

#ifndef PAGE_FILE_PAGEFILEWRITER_H_
#define PAGE_FILE_PAGEFILEWRITER_H_

#include <filesystem>
#include <string_view>

namespace page {

// Writes `bytes` as the page at `path`, as WritePageFile promises; an
// InOutError for a name too long says only what the system says.
void WriteWholePage(const std::filesystem::path& path, std::string_view bytes);

}  // namespace page

#endif  // PAGE_FILE_PAGEFILEWRITER_H_
