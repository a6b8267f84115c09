// The file is looked at before it is opened, so that no device is opened at
// all, and opened without blocking and looked at again, so that a FIFO put in
// its place meanwhile cannot hold the window either.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "PageFileRead.h"

namespace {

FileReadFault FaultOfType(const mode_t mode) {
  if (S_ISREG(mode)) return FileReadFault::kNone;
  if (S_ISDIR(mode)) return FileReadFault::kFolder;
  if (S_ISFIFO(mode)) return FileReadFault::kPipe;
  if (S_ISSOCK(mode)) return FileReadFault::kSocket;
  return FileReadFault::kDevice;
}

// Why `path` cannot be looked at or opened, from errno.
FileReadFault FaultOfError(const int error, const QByteArray& path) {
  if (error == EACCES) {
    // The file's own bits, or a folder on its way that may not be entered.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    return ::access(folder.constData(), X_OK) != 0 ? FileReadFault::kClosedFolder
                                                   : FileReadFault::kNoPermission;
  }
  if (error == ENOENT || error == ENOTDIR) return FileReadFault::kMissing;
  return FileReadFault::kUnreadable;
}

class Descriptor {
 public:
  explicit Descriptor(const int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileBytes ReadRegularFile(const QString& path, const std::size_t limit) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) return {FaultOfError(errno, name), {}};
  if (const FileReadFault fault = FaultOfType(status.st_mode); fault != FileReadFault::kNone) {
    return {fault, {}};
  }
  const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) return {FaultOfError(errno, name), {}};
  if (::fstat(file.Get(), &status) != 0) return {FileReadFault::kUnreadable, {}};
  if (const FileReadFault fault = FaultOfType(status.st_mode); fault != FileReadFault::kNone) {
    return {fault, {}};
  }
  FileBytes read;
  read.bytes.resize(limit);
  std::size_t size = 0;
  while (size < limit) {
    const ssize_t got = ::read(file.Get(), read.bytes.data() + size, limit - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {FileReadFault::kUnreadable, {}};
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  read.bytes.resize(size);
  return read;
}
