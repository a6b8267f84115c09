/*
 * Answers two questions for the error messages on POSIX systems: which kind an errno value belongs
 * to, and how long a name and a path may be at a given place. The limits come from the nearest
 * existing folder above the path, with the compile-time constants as fallback.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "page/file/ErrorKind.h"
#include "page/file/NameLength.h"

namespace page {

ErrorKind KindOf(int errorCode) {
  switch (errorCode) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return ErrorKind::kAccessDenied;
    case ENOSPC:
#ifdef EDQUOT
    // Not every system defines EDQUOT; a used-up quota reads as a full disk.
    case EDQUOT:
#endif
      return ErrorKind::kDiskFull;
    case ENOENT:
    case ENOTDIR:
      return ErrorKind::kPathNotFound;
    case ENAMETOOLONG:
      return ErrorKind::kNameTooLong;
    case EMFILE:
    case ENFILE:
      return ErrorKind::kTooManyOpenFiles;
    case ENXIO:
      return ErrorKind::kNoReceiver;
    case EPIPE:
      return ErrorKind::kBrokenPipe;
    case ELOOP:
      return ErrorKind::kLinkLoop;
    case EBUSY:
    case EWOULDBLOCK:  // a lock another save holds
      return ErrorKind::kInUse;
    case EIO:
      return ErrorKind::kDeviceError;
    case EINTR:
      return ErrorKind::kInterrupted;
    case EINVAL:
      return ErrorKind::kInvalidArgument;
    default:
      return ErrorKind::kOther;
  }
}

NameLimits NameLimitsFor(const std::filesystem::path& path) {
  // PATH_MAX counts the terminating NUL, which no one types.
  NameLimits limits{NAME_MAX, PATH_MAX - 1};
  std::error_code ignored;
  // If this fails, the path is empty, the loop is skipped and the constants are returned.
  std::filesystem::path folder = std::filesystem::absolute(path, ignored).parent_path();
  struct stat st;
  // For /site/new/5月.htm with no folder "new", /site is asked. The root has no relative path,
  // which ends the climb.
  while (folder.has_relative_path() && ::stat(folder.c_str(), &st) != 0) {
    folder = folder.parent_path();  // the folders to come take the file system's limits
  }
  if (folder.empty()) return limits;
  // pathconf gives -1 for an error and for "no limit" alike; both keep the constant.
  if (const long name = ::pathconf(folder.c_str(), _PC_NAME_MAX); name > 0) {
    limits.name = static_cast<std::size_t>(name);
  }
  // The terminating NUL is taken off here too: 4096 becomes 4095.
  if (const long whole = ::pathconf(folder.c_str(), _PC_PATH_MAX); whole > 1) {
    limits.path = static_cast<std::size_t>(whole - 1);
  }
  return limits;
}

}  // namespace page
