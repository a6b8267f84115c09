// -----------------------------------------------------------------------------
// File: ErrorKind.h
// -----------------------------------------------------------------------------
//
// What an operating-system error code means to the user: the run-time
// library's message groups, and the program's own for codes it has none for.
// Each platform's file maps its own codes (errno values, or Windows'
// GetLastError() codes) onto them. Internal to the page library.

#ifndef PAGE_FILE_ERRORKIND_H_
#define PAGE_FILE_ERRORKIND_H_

namespace page {

enum class ErrorKind {
  kAccessDenied,
  kDiskFull,
  kPathNotFound,
  kInvalidName,
  kTooManyOpenFiles,
  kNameTooLong,  // its message names the part and the limit where the path is known
  // The program's own groups: their messages keep the code's number.
  kNoReceiver,       // a socket, or a pipe that nobody reads
  kBrokenPipe,       // the pipe's reader went away
  kLinkLoop,         // too many or circular symbolic links
  kInUse,            // another program holds the file
  kDeviceError,      // the disk or the network failed to read or write
  kInterrupted,      // a signal cut the call short
  kInvalidArgument,  // the file system refuses the call for this file
  kOtherDevice,      // a move across drives
  kAlreadyExists,
  kVirusFound,
  kCloudNotRunning,  // the provider of an online-only folder is not running
  kNotReplaced,      // the old page is gone and the new one kept its own name
  kOther
};

[[nodiscard]] ErrorKind KindOf(int errorCode);

}  // namespace page

#endif  // PAGE_FILE_ERRORKIND_H_
