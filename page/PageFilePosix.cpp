#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <optional>
#include <random>
#include <string>

#include "page/ExtendedAttributes.h"
#include "page/InOutError.h"
#include "page/PageFile.h"
#include "page/TemporaryName.h"

namespace page {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit
constexpr int kMaxNameAttempts = 100;

[[noreturn]] void Fail(int errorCode) {
  throw InOutError(errorCode);
}

// An open file descriptor that is closed, unchecked, if it is never closed
// explicitly (the failure path, where the first error is the one reported).
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }

  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno);
  }

 private:
  int fd_;
};

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The kernel's protected_symlinks rule: in a sticky world-writable folder only
// links of the follower or of the folder's owner are followed, so that another
// user cannot redirect the save. We follow links by hand, so we apply it here.
bool IsProtectedLink(const struct stat& link, const fs::path& folder) {
  struct stat dir;
  if (::stat(folder.c_str(), &dir) != 0) return false;
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  return shared && link.st_uid != ::geteuid() && link.st_uid != dir.st_uid;
}

// Follows symbolic links until `path` names something that is not one, so
// that the link itself survives the rename.
fs::path ResolveLinks(fs::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    if (IsProtectedLink(st, FolderOf(path))) Fail(EACCES);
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

void SyncFile(int fd) {
#ifdef F_FULLFSYNC
  // macOS: fsync leaves the data in the drive's cache.
  if (::fcntl(fd, F_FULLFSYNC) == 0) return;
#endif
  if (::fsync(fd) != 0) Fail(errno);
}

// Claims room for `length` bytes before an in-place rewrite touches the old
// page, so that a full disk fails while the page is still whole. File systems
// that cannot reserve are written without.
void ReserveSpace(int fd, std::size_t length) {
#ifdef FALLOC_FL_KEEP_SIZE
  if (length == 0) return;
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length)) == 0) return;
  if (errno != EOPNOTSUPP && errno != ENOSYS) Fail(errno);
#else
  (void)fd;
  (void)length;
#endif
}

// Rewrites an existing page where it stands: for a folder that allows no new
// file, a page with other names (hard links) or an owner we cannot give a new
// file. Only a crash in the middle of this can cost the old page.
void WriteInPlace(const fs::path& target, std::string_view bytes) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
  if (!file.IsOpen()) Fail(errno);
  ReserveSpace(file.Get(), bytes.size());
  WriteAll(file.Get(), bytes);
  if (::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0) Fail(errno);
  SyncFile(file.Get());
  file.Close();
}

// Devices and pipes cannot be replaced by a rename. A pipe nobody reads fails
// at once instead of blocking the window.
void WriteToDevice(const fs::path& target, std::string_view bytes) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) Fail(errno);  // ENXIO: a pipe without a reader
  const int flags = ::fcntl(file.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) Fail(errno);
  WriteAll(file.Get(), bytes);
  file.Close();
}

// Opens `path` for a lock, read-only where it can, write-only otherwise.
FileDescriptor OpenForLock(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0 || errno != EACCES) return FileDescriptor(fd);
  return FileDescriptor(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

// Removes what killed saves of this page left behind: our own temporary files
// that no running save holds locked. Anything that cannot be checked stays.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& stem) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return;
  for (const fs::directory_entry& entry : entries) {
    if (!IsTemporaryName(entry.path().filename().string(), stem)) continue;
    const FileDescriptor file = OpenForLock(entry.path());
    struct stat opened, named;
    if (!file.IsOpen() || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_uid != ::geteuid() || ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
      continue;
    }
    if (::lstat(entry.path().c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
      ::unlink(entry.path().c_str());
    }
  }
}

// The new page on its way: a locked temporary file beside the target, removed
// unless it was renamed over the target.
class TemporaryFile {
 public:
  // Creates it with `mode` (less the umask). Returns false with errno set when
  // the folder refuses it.
  bool Create(const fs::path& folder, const std::string& stem, mode_t mode) {
    std::random_device random;
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
      const fs::path path = folder / TemporaryName(stem, random());
      FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
      if (!file.IsOpen()) {
        if (errno == EEXIST) continue;
        return false;
      }
      // Locked while we write, so that another save's clean-up leaves it alone; one
      // that took it in the moment before the lock has removed it: try another name.
      struct stat st;
      const bool locked = ::flock(file.Get(), LOCK_EX) == 0;
      if (locked && (::fstat(file.Get(), &st) != 0 || st.st_nlink == 0)) continue;
      path_ = path;
      file_.emplace(std::move(file));
      return true;
    }
    errno = EEXIST;
    return false;
  }
  ~TemporaryFile() { Remove(); }
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Get() const { return file_->Get(); }

  // Gives the new file the old page's owner, attributes and mode, all before its
  // first byte, so it is never more open than the old page. False when they
  // cannot be kept.
  bool TakeMetadataOf(const fs::path& target, const struct stat& old) const {
    struct stat now;
    if (::fstat(Get(), &now) != 0) Fail(errno);
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(Get(), old.st_uid, old.st_gid) != 0) {
      return false;
    }
    if (!CopyExtendedAttributes(target, Get())) return false;
    SetMode(old.st_mode & 07777);
    return true;
  }

  void Write(std::string_view bytes) const {
    WriteAll(Get(), bytes);
    SyncFile(Get());
  }

  // Renames it over `target`, still locked, so that no clean-up can take it in
  // between; returns the errno of a refused rename, 0 on success.
  int RenameOver(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
    path_.clear();
    file_->Close();
    return 0;
  }

  void Remove() {
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
  }

 private:
  void SetMode(mode_t mode) const {
    if (::fchmod(Get(), mode) == 0) return;
    const int error = errno;
    // FAT and some network file systems store no modes and say so.
    if (error == ENOSYS || error == EPERM || error == ENOTSUP || error == EOPNOTSUPP) return;
    struct stat st;
    if (::fstat(Get(), &st) == 0 && (st.st_mode & 07777) == mode) return;
    Fail(error);
  }

  fs::path path_;
  std::optional<FileDescriptor> file_;
};

// Makes the rename itself survive a power cut.
void SyncFolder(const fs::path& folder) {
  const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.IsOpen()) return;  // a folder we may not read cannot be synced by us
  if (::fsync(dir.Get()) != 0 && errno != EINVAL) Fail(errno);
}

}  // namespace

void WritePageFile(const fs::path& path, std::string_view bytes) {
  const fs::path target = ResolveLinks(path);
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists && S_ISDIR(old.st_mode)) Fail(EISDIR);
  if (exists && !S_ISREG(old.st_mode)) return WriteToDevice(target, bytes);
  // A read-only page stays protected, as it would be against being truncated.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno);

  const fs::path folder = FolderOf(target);
  const std::string stem = TemporaryStem(target.filename().string());
  RemoveStaleTemporaries(folder, stem);
  // Every other name of a hard-linked page must see the new page too.
  if (exists && old.st_nlink > 1) return WriteInPlace(target, bytes);

  TemporaryFile temporary;
  // A new page is made as any new file is (umask, the folder's default ACL); a
  // replacement starts private and takes the old page's mode before its first byte.
  if (!temporary.Create(folder, stem, exists ? 0600 : 0666)) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM)) return WriteInPlace(target, bytes);
    Fail(error);
  }
  if (exists && !temporary.TakeMetadataOf(target, old)) {
    temporary.Remove();
    return WriteInPlace(target, bytes);
  }
  temporary.Write(bytes);
  if (const int error = temporary.RenameOver(target); error != 0) {
    // A sticky folder refuses to rename over another user's page that we may write.
    temporary.Remove();
    if (exists && (error == EACCES || error == EPERM)) return WriteInPlace(target, bytes);
    Fail(error);
  }
  SyncFolder(folder);
}

}  // namespace page
