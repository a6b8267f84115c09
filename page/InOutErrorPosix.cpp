/*
 * Sorts errno values into the error kinds that InOutError words for the user; a value without a
 * case becomes kOther.
 */
#include <cerrno>

#include "page/ErrorKind.h"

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
    // Guarded because not every system defines EDQUOT.
    case EDQUOT:
#endif
      return ErrorKind::kDiskFull;
    case ENOENT:
    case ENOTDIR:
      return ErrorKind::kPathNotFound;
    case ENAMETOOLONG:
      return ErrorKind::kInvalidName;
    case EMFILE:
    case ENFILE:
      return ErrorKind::kTooManyOpenFiles;
    default:
      return ErrorKind::kOther;
  }
}

}  // namespace page
