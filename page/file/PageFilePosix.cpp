#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "page/file/ExtendedAttributes.h"
#include "page/file/InOutError.h"
#include "page/file/PageFile.h"
#include "page/file/PageFileFolder.h"
#include "page/file/PageFileWriter.h"
#include "page/file/TemporaryName.h"

namespace page {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit
constexpr int kMaxNameAttempts = 100;
// How long an in-place save waits for another one of the same page.
constexpr int kLockAttempts = 30;
constexpr auto kLockPause = std::chrono::milliseconds(100);
// Where nobody can be asked whether a leftover is still open, only ones this old go.
constexpr auto kLeftoverAge = std::chrono::minutes(10);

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
    if (const int error = CloseForError(); error != 0) Fail(error);
  }

  // Closes it and returns the errno of a failed close, 0 on success.
  [[nodiscard]] int CloseForError() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) != 0 ? errno : 0;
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
      Fail(errno);  // EPIPE too: the program ignores SIGPIPE
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
}

// Writes `bytes` over the start of the old page. A failure before its first byte
// leaves the old page as it was; one after it may have torn the page.
void OverwriteFromStart(int fd, std::string_view bytes) {
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (offset > 0) throw InOutError::Torn(errno);
      Fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
}

// fsync, retried when a signal interrupts it; returns its errno, 0 on success.
int SyncForError(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// Syncs a file's data to the disk; returns the errno of a failure, 0 on success.
int SyncFileForError(int fd) {
#ifdef F_FULLFSYNC
  // macOS: fsync leaves the data in the drive's cache.
  if (::fcntl(fd, F_FULLFSYNC) == 0) return 0;
#endif
  return SyncForError(fd);
}

void SyncFile(int fd) {
  if (const int error = SyncFileForError(fd); error != 0) Fail(error);
}

// Takes the page's own lock for an in-place rewrite, so that two of them never
// interleave; waits a few seconds for another save, then says the page is in use.
// File systems without locks are written without.
void LockPage(int fd) {
  for (int attempt = 0;; ++attempt) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK) {
      if (error == ENOLCK || error == EINVAL || error == EOPNOTSUPP) return;
      Fail(error);
    }
    if (attempt == kLockAttempts) Fail(EWOULDBLOCK);
    std::this_thread::sleep_for(kLockPause);
  }
}

// Claims room for `length` bytes before an in-place rewrite touches the old
// page, so that a full disk fails while the page is still whole. Returns false
// on file systems that cannot reserve.
bool ReserveSpace(int fd, std::size_t length) {
#ifdef FALLOC_FL_KEEP_SIZE
  if (length == 0) return true;
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length)) == 0) return true;
  if (errno != EOPNOTSUPP && errno != ENOSYS) Fail(errno);
#else
  (void)fd;
  (void)length;
#endif
  return false;
}

// True when the process may make a file of `size` bytes (RLIMIT_FSIZE).
bool FitsTheSizeLimit(std::size_t size) {
  rlimit limit{};
  return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
         size <= limit.rlim_cur;
}

// Rewrites the open page where it stands: for a folder that keeps every name, a
// page with other names (hard links), one that cannot be renamed over, or one
// whose owner, mode or attributes a new file cannot take. Every write goes
// through the descriptor the decisions were taken on, so a name swapped for a
// link in the meantime redirects nothing.
//
// A full disk fails before the old page is touched. Where the page's space is
// reserved (and no file-size limit stops the write part-way), the whole page is
// written at once from its start, cut to its length and synced once, so a kill
// tears it only inside that one write. Elsewhere the part beyond the old end is
// written first and taken back on failure; where nothing could be reserved it
// must also be synced before the old start is overwritten, or a full disk could
// show only then, and a kill during that sync leaves the old start before the
// new end. Failures after the first old byte is overwritten say that the page
// may be torn; after the last write, that it is written but unconfirmed.
void WriteInPlace(FileDescriptor& file, std::string_view bytes) {
  const int fd = file.Get();
  LockPage(fd);
  struct stat st;
  if (::fstat(fd, &st) != 0) Fail(errno);  // after the lock: another save may have changed it
  const std::size_t oldSize = static_cast<std::size_t>(st.st_size);
  const bool reserved = ReserveSpace(fd, bytes.size());
  const bool grows = bytes.size() > oldSize;
  const bool whole = reserved && FitsTheSizeLimit(bytes.size());
  if (grows && !whole) {
    try {
      WriteAllAt(fd, bytes.substr(oldSize), st.st_size);
      if (!reserved) SyncFile(fd);
    } catch (const InOutError&) {
      [[maybe_unused]] const int ignored = ::ftruncate(fd, st.st_size);
      throw;
    }
  }
  try {
    OverwriteFromStart(fd, whole ? bytes : bytes.substr(0, std::min(oldSize, bytes.size())));
  } catch (const InOutError& error) {
    // Nothing of the old page was overwritten: only a new end is to be taken back.
    if (grows && !error.PageMayBeTorn() && ::ftruncate(fd, st.st_size) != 0) {
      throw InOutError::Torn(error.ErrorCode());
    }
    throw;
  }
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) throw InOutError::Torn(errno);
  if (const int error = SyncFileForError(fd); error != 0) throw InOutError::Unconfirmed(error);
  if (const int error = file.CloseForError(); error != 0) throw InOutError::Unconfirmed(error);
}

// True when `path` still names the file `st` describes, itself and not a link to it.
bool StillNames(const fs::path& path, const struct stat& st) {
  struct stat now;
  return ::fstatat(AT_FDCWD, path.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
         now.st_dev == st.st_dev && now.st_ino == st.st_ino;
}

// A new page in a folder that keeps every name is made under its own name at
// once, since a temporary file there could be neither renamed nor removed. A
// write that fails (a full disk) takes the file back where the folder lets it,
// and otherwise leaves it empty and says so.
void WriteNewFileInPlace(const fs::path& target, std::string_view bytes) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!file.IsOpen()) Fail(errno);
  try {
    WriteAll(file.Get(), bytes);
    SyncFile(file.Get());
  } catch (const InOutError& error) {
    struct stat made;
    if (::fstat(file.Get(), &made) == 0 && StillNames(target, made) &&
        ::unlink(target.c_str()) == 0) {
      throw;
    }
    [[maybe_unused]] const int ignored = ::ftruncate(file.Get(), 0);
    throw InOutError::EmptyFileLeft(error.ErrorCode(), target.filename().string());
  }
  if (const int error = file.CloseForError(); error != 0) throw InOutError::Unconfirmed(error);
}

// Devices and pipes cannot be replaced by a rename. The page was opened without
// blocking, so a pipe nobody reads failed at once instead of blocking the window;
// the write itself waits for the reader.
void WriteToDevice(FileDescriptor& file, std::string_view bytes) {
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

bool IsOldLeftover(const struct stat& st) {
  const auto modified = std::chrono::system_clock::from_time_t(st.st_mtime);
  return std::chrono::system_clock::now() - modified >= kLeftoverAge;
}

// True when no other program has the file open: a write lease is granted only
// then. Where leases cannot be asked, only a leftover some minutes old counts.
bool IsOpenNowhereElse(int fd, const struct stat& st) {
#ifdef F_SETLEASE
  if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
    return true;
  }
  if (errno == EAGAIN || errno == EBUSY) return false;
#else
  (void)fd;
#endif
  return IsOldLeftover(st);
}

// Removes what killed saves of this page left behind: temporary files of this
// program's name form that no running save holds locked and no other program has
// open, of the saving user or, for root, of the page's owner (root's saves give
// their temporary file the page's owner). Where the folder may also be reached
// through a view whose locks and open files this one cannot see (a FUSE mirror,
// a network share), a save there may be running, so only old leftovers go.
// Anything that cannot be checked stays; a folder that cannot be read never stops
// the save.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& stem, uid_t pageOwner) {
  const uid_t saver = ::geteuid();
  std::optional<bool> sharedUnseen;  // asked at the first leftover only
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path path = entry->path();
    if (!IsTemporaryName(path.filename().string(), stem)) continue;
    const FileDescriptor file = OpenForLock(path);
    struct stat opened, named;
    if (!file.IsOpen() || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        (opened.st_uid != saver && (saver != 0 || opened.st_uid != pageOwner)) ||
        ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0 || !IsOpenNowhereElse(file.Get(), opened)) {
      continue;
    }
    if (!sharedUnseen) sharedUnseen = FolderMayBeSharedUnseen(folder);
    if (*sharedUnseen && !IsOldLeftover(opened)) continue;
    if (::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
      ::unlink(path.c_str());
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
  ~TemporaryFile() { [[maybe_unused]] const int ignored = Remove(); }
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Get() const { return file_->Get(); }

  // Gives the new file the old page's owner, attributes and mode, all before its
  // first byte, so it is never more open than the old page. False when they
  // cannot be kept: a mode that did not take (a file system that refuses or
  // ignores chmod) would leave the page private. Where every file shows the
  // same fixed mode (FAT), the new file already matches.
  bool TakeMetadataOf(int page, const struct stat& old) const {
    struct stat now;
    if (::fstat(Get(), &now) != 0) Fail(errno);
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(Get(), old.st_uid, old.st_gid) != 0) {
      return false;
    }
    if (!CopyExtendedAttributes(page, Get())) return false;
    SetMode(old.st_mode & 07777);
    if (::fstat(Get(), &now) != 0) Fail(errno);
    return (now.st_mode & 07777) == (old.st_mode & 07777);
  }

  void Write(std::string_view bytes) const {
    WriteAll(Get(), bytes);
    SyncFile(Get());
  }

  // Renames it over `target`, still locked, so that no clean-up can take it in
  // between; returns the errno of a refused rename, 0 on success. A close that
  // fails after the rename reports the page as written but unconfirmed. A
  // temporary file that is gone was taken by a save of the page elsewhere, whose
  // clean-up could not see this save running.
  int RenameOver(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) {
      const int error = errno;
      struct stat st;
      if (error == ENOENT && ::fstat(Get(), &st) == 0 && st.st_nlink == 0) {
        path_.clear();
        throw InOutError::WrittenElsewhere(error);
      }
      return error;
    }
    path_.clear();
    if (const int error = file_->CloseForError(); error != 0) throw InOutError::Unconfirmed(error);
    return 0;
  }

  // Removes it; returns the errno of a refused removal, 0 on success.
  int Remove() {
    const int error = !path_.empty() && ::unlink(path_.c_str()) != 0 ? errno : 0;
    path_.clear();
    return error;
  }

  fs::path Path() const { return path_; }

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

// Makes the rename itself survive a power cut. The page is already the new one,
// so a failure says that the disk did not confirm it.
void SyncFolder(const fs::path& folder) {
  const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.IsOpen()) return;  // a folder we may not read cannot be synced by us
  if (const int error = SyncForError(dir.Get()); error != 0 && error != EINVAL) {
    throw InOutError::Unconfirmed(error);
  }
}

// Rewrites the page in place after a replacement was given up; says so when its
// temporary file could not be removed (a folder that keeps every name).
void WriteInPlaceInstead(TemporaryFile& temporary, FileDescriptor& page, std::string_view bytes) {
  const fs::path leftover = temporary.Path();
  const int error = temporary.Remove();
  WriteInPlace(page, bytes);
  if (error != 0) throw InOutError::LeftBehind(error, leftover.filename().string());
}

}  // namespace

void WriteWholePage(const fs::path& path, std::string_view bytes) {
  const fs::path target = ResolveLinks(path);
  // The page is opened once, and every decision below is taken on what was
  // opened: a link put in its place later is never followed (O_NOFOLLOW), and a
  // pipe without a reader fails at once (O_NONBLOCK). A page we may not write
  // stays protected, as it would be against being truncated.
  FileDescriptor page(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  const bool exists = page.IsOpen();
  if (!exists && errno != ENOENT) {
    const int error = errno;  // EISDIR for a folder, ENXIO for a pipe without a reader
    // A link where ResolveLinks found none was put there since.
    struct stat now;
    if (error == ELOOP && ::lstat(target.c_str(), &now) == 0 && S_ISLNK(now.st_mode)) {
      throw InOutError::ReplacedMeanwhile(error);
    }
    Fail(error);
  }
  struct stat old {};
  if (exists && ::fstat(page.Get(), &old) != 0) Fail(errno);
  if (exists && !S_ISREG(old.st_mode)) return WriteToDevice(page, bytes);

  const fs::path folder = FolderOf(target);
  const std::string stem = TemporaryStem(target.filename().string());
  RemoveStaleTemporaries(folder, stem, exists ? old.st_uid : ::geteuid());
  // Every other name of a hard-linked page must see the new page too; a folder
  // that keeps every name would keep every temporary file as well.
  const bool keepsEveryName = FolderKeepsEveryName(folder);
  if (exists && (old.st_nlink > 1 || keepsEveryName)) return WriteInPlace(page, bytes);
  if (!exists && keepsEveryName) return WriteNewFileInPlace(target, bytes);

  TemporaryFile temporary;
  // A new page is made as any new file is (umask, the folder's default ACL); a
  // replacement starts private and takes the old page's mode before its first byte.
  if (!temporary.Create(folder, stem, exists ? 0600 : 0666)) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM)) return WriteInPlace(page, bytes);
    Fail(error);
  }
  if (exists && !temporary.TakeMetadataOf(page.Get(), old)) {
    return WriteInPlaceInstead(temporary, page, bytes);
  }
  temporary.Write(bytes);
  // The name must still hold the page examined: whatever took its place (a
  // link, another user's file) is left as it is.
  if (exists && !StillNames(target, old)) throw InOutError::ReplacedMeanwhile(EEXIST);
  if (const int error = temporary.RenameOver(target); error != 0) {
    // A sticky folder refuses to rename over another user's page that we may
    // write, an append-only one over any page; a mount point cannot be renamed over.
    if (exists && (error == EACCES || error == EPERM || error == EBUSY)) {
      return WriteInPlaceInstead(temporary, page, bytes);
    }
    Fail(error);
  }
  SyncFolder(folder);
}

}  // namespace page
