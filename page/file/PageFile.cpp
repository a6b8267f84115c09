// What the page writer says on every platform, around each platform's writer.

#include "page/file/PageFile.h"

#include "page/file/InOutError.h"
#include "page/file/PageFileWriter.h"

namespace page {
namespace {

// The page's name as the user gave it, in the system's separators (UTF-8).
std::string ShownName(std::filesystem::path path) {
  const std::u8string name = path.make_preferred().u8string();
  return {reinterpret_cast<const char*>(name.data()), name.size()};
}

}  // namespace

void WritePageFile(const std::filesystem::path& path, std::string_view bytes) {
  try {
    WriteWholePage(path, bytes);
  } catch (const InOutError& error) {
    // The system says only that something is too long; the user needs to know what.
    if (!error.IsNameTooLong() || error.PageWritten()) throw;
    std::filesystem::path shown = path;
    throw InOutError::NameTooLong(error.ErrorCode(), shown.make_preferred());
  }
}

// The system's message says what went wrong, never to which file.
void SavePageFile(const std::filesystem::path& path, std::string_view bytes) {
  try {
    WritePageFile(path, bytes);
  } catch (const InOutError& error) {
    throw error.ForPage(ShownName(path));
  }
}

}  // namespace page
