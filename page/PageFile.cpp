#include "page/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <string>

#include "page/InOutError.h"

namespace page {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;          // as the kernel's own limit
constexpr std::size_t kMaxTempBase = 64;  // keeps the temporary name short enough

[[noreturn]] void Fail(int errorCode) {
  throw InOutError(errorCode);
}

// An open file descriptor that is closed, unchecked, if it is never closed
// explicitly (the failure path, where the first error is the one reported).
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }

  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno);
  }

 private:
  int fd_;
};

// Follows symbolic links until `path` names something that is not one, so
// that the link itself survives the rename.
fs::path ResolveLinks(fs::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::array<char, PATH_MAX> buffer;
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) Fail(errno);
    const fs::path target(std::string(buffer.data(), static_cast<std::size_t>(n)));
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  Fail(ELOOP);
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void WriteInPlace(const fs::path& target, std::string_view bytes, bool regular) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (file.Get() < 0) Fail(errno);
  WriteAll(file.Get(), bytes);
  if (regular && ::fsync(file.Get()) != 0) Fail(errno);
  file.Close();
}

// Creates a new, empty file beside `target` with mode 0666 less the umask.
// Returns its descriptor, or -1 with errno set.
int CreateTemporary(const fs::path& target, fs::path& tempPath) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string base = target.filename().string().substr(0, kMaxTempBase);
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    tempPath = folder / ("." + base + "." + suffix + ".tmp");
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void ReplaceThroughTemporary(const fs::path& target, std::string_view bytes, int fd,
                             const fs::path& tempPath, const struct stat* old) {
  try {
    FileDescriptor file(fd);
    WriteAll(file.Get(), bytes);
    if (old != nullptr && ::fchmod(file.Get(), old->st_mode & 07777) != 0) Fail(errno);
    if (::fsync(file.Get()) != 0) Fail(errno);
    file.Close();
    if (::rename(tempPath.c_str(), target.c_str()) != 0) Fail(errno);
  } catch (...) {
    ::unlink(tempPath.c_str());
    throw;
  }
}

}  // namespace

void WritePageFile(const fs::path& path, std::string_view bytes) {
  const fs::path target = ResolveLinks(path);
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists && S_ISDIR(old.st_mode)) Fail(EISDIR);
  if (exists && !S_ISREG(old.st_mode)) {
    // Devices and pipes cannot be replaced by a rename.
    WriteInPlace(target, bytes, false);
    return;
  }
  // A read-only page stays protected, as it would be against being truncated.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno);

  fs::path tempPath;
  const int fd = CreateTemporary(target, tempPath);
  if (fd < 0) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM)) {
      WriteInPlace(target, bytes, true);  // the folder is closed but the file is not
      return;
    }
    Fail(error);
  }
  ReplaceThroughTemporary(target, bytes, fd, tempPath, exists ? &old : nullptr);
}

}  // namespace page
