#include "page/ErrorKind.h"

namespace page {

// Windows' GetLastError() codes, by number as the run-time library groups them.
ErrorKind KindOf(int errorCode) {
  switch (errorCode) {
    case 5:   // ERROR_ACCESS_DENIED
    case 19:  // ERROR_WRITE_PROTECT
    case 32:  // ERROR_SHARING_VIOLATION
    case 33:  // ERROR_LOCK_VIOLATION
      return ErrorKind::kAccessDenied;
    case 39:   // ERROR_HANDLE_DISK_FULL
    case 112:  // ERROR_DISK_FULL
      return ErrorKind::kDiskFull;
    case 2:   // ERROR_FILE_NOT_FOUND
    case 3:   // ERROR_PATH_NOT_FOUND
    case 15:  // ERROR_INVALID_DRIVE
    case 21:  // ERROR_NOT_READY
    case 53:  // ERROR_BAD_NETPATH
    case 67:  // ERROR_BAD_NET_NAME
      return ErrorKind::kPathNotFound;
    case 123:  // ERROR_INVALID_NAME
    case 161:  // ERROR_BAD_PATHNAME
    case 206:  // ERROR_FILENAME_EXCED_RANGE
    case 267:  // ERROR_DIRECTORY
      return ErrorKind::kInvalidName;
    case 4:  // ERROR_TOO_MANY_OPEN_FILES
      return ErrorKind::kTooManyOpenFiles;
    default:
      return ErrorKind::kOther;
  }
}

}  // namespace page
