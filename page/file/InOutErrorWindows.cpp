#include <windows.h>

#include <filesystem>

#include "page/file/ErrorKind.h"
#include "page/file/NameLength.h"

namespace page {

// Windows' GetLastError() codes, by number as the run-time library groups them,
// and the program's own groups for the codes a save meets that it has none for.
ErrorKind KindOf(int errorCode) {
  switch (errorCode) {
    case 5:   // ERROR_ACCESS_DENIED
    case 19:  // ERROR_WRITE_PROTECT
    case 32:  // ERROR_SHARING_VIOLATION
    case 33:  // ERROR_LOCK_VIOLATION
    case 65:  // ERROR_NETWORK_ACCESS_DENIED
      return ErrorKind::kAccessDenied;
    case 39:    // ERROR_HANDLE_DISK_FULL
    case 112:   // ERROR_DISK_FULL
    case 1295:  // ERROR_DISK_QUOTA_EXCEEDED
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
    case 267:  // ERROR_DIRECTORY
      return ErrorKind::kInvalidName;
    case 206:  // ERROR_FILENAME_EXCED_RANGE
      return ErrorKind::kNameTooLong;
    case 4:  // ERROR_TOO_MANY_OPEN_FILES
      return ErrorKind::kTooManyOpenFiles;
    case 66:  // ERROR_BAD_DEV_TYPE: a device or pipe that takes no file
      return ErrorKind::kNoReceiver;
    case 109:  // ERROR_BROKEN_PIPE
    case 232:  // ERROR_NO_DATA: the pipe is being closed
      return ErrorKind::kBrokenPipe;
    case 1921:  // ERROR_CANT_RESOLVE_FILENAME
      return ErrorKind::kLinkLoop;
    case 170:   // ERROR_BUSY
    case 1224:  // ERROR_USER_MAPPED_FILE
      return ErrorKind::kInUse;
    case 1920:  // ERROR_CANT_ACCESS_FILE
      return ErrorKind::kDeviceError;
    case 6:   // ERROR_INVALID_HANDLE
    case 87:  // ERROR_INVALID_PARAMETER
      return ErrorKind::kInvalidArgument;
    case 17:  // ERROR_NOT_SAME_DEVICE
      return ErrorKind::kOtherDevice;
    case 80:   // ERROR_FILE_EXISTS
    case 183:  // ERROR_ALREADY_EXISTS
      return ErrorKind::kAlreadyExists;
    case 225:  // ERROR_VIRUS_INFECTED
    case 226:  // ERROR_VIRUS_DELETED
      return ErrorKind::kVirusFound;
    case 362:  // ERROR_CLOUD_FILE_PROVIDER_NOT_RUNNING
      return ErrorKind::kCloudNotRunning;
    case 1176:  // ERROR_UNABLE_TO_MOVE_REPLACEMENT
    case 1177:  // ERROR_UNABLE_TO_MOVE_REPLACEMENT_2
      return ErrorKind::kNotReplaced;
    default:
      return ErrorKind::kOther;
  }
}

// A name takes what its volume says (255 on NTFS, FAT32 and exFAT); a path the
// page writer's extended form, which long paths get whatever the system's setting.
NameLimits NameLimitsFor(const std::filesystem::path& path) {
  NameLimits limits{255, 32767};
  std::error_code ignored;
  const std::filesystem::path root = std::filesystem::absolute(path, ignored).root_path();
  DWORD component = 0;
  if (GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, &component, nullptr, nullptr, 0) &&
      component > 0) {
    limits.name = component;
  }
  return limits;
}

}  // namespace page
