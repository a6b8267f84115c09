// Windows has no FIFOs, but a name may be a device (CON, NUL, COM1, in any
// folder) or a named pipe (\\.\pipe\...): whatever the handle opened is not a
// file on a disk is refused before a byte is read. Devices and pipes are
// opened without waiting (a busy pipe fails at once), and reading is what
// could wait.

#include <windows.h>

#include <QDir>
#include <algorithm>

#include "PageFileRead.h"

namespace {

FileReadFault FaultOfError(const DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return FileReadFault::kMissing;
    case ERROR_ACCESS_DENIED:
      return FileReadFault::kNoPermission;
    default:
      return FileReadFault::kUnreadable;
  }
}

class Handle {
 public:
  explicit Handle(const HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  [[nodiscard]] HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

FileBytes ReadRegularFile(const QString& path, const std::size_t limit) {
  const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return {FileReadFault::kFolder, {}};
  }
  const Handle file(::CreateFileW(name.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    // A pipe whose every instance is taken is a pipe all the same.
    return {error == ERROR_PIPE_BUSY ? FileReadFault::kPipe : FaultOfError(error), {}};
  }
  switch (::GetFileType(file.Get())) {
    case FILE_TYPE_DISK:
      break;
    case FILE_TYPE_PIPE:
      return {FileReadFault::kPipe, {}};
    case FILE_TYPE_CHAR:
      return {FileReadFault::kDevice, {}};
    default:
      return {FileReadFault::kUnreadable, {}};
  }
  FileBytes read;
  read.bytes.resize(limit);
  std::size_t size = 0;
  while (size < limit) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min(limit - size, std::size_t{1} << 20));
    if (!::ReadFile(file.Get(), read.bytes.data() + size, want, &got, nullptr)) {
      return {FileReadFault::kUnreadable, {}};
    }
    if (got == 0) break;
    size += got;
  }
  read.bytes.resize(size);
  return read;
}
