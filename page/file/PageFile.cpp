// What the page writer says on every platform, around each platform's writer.

#include "page/file/PageFile.h"

#include "page/file/InOutError.h"
#include "page/file/PageFileWriter.h"

namespace page {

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

}  // namespace page
