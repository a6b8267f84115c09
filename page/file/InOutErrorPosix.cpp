#include <cerrno>

#include "page/file/ErrorKind.h"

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

}  // namespace page
