// What an operating-system error code means to the user: the run-time
// library's message groups. Each platform's file maps its own codes (errno
// values, or Windows' GetLastError() codes) onto them. Internal to the page
// library.

#ifndef PAGE_ERRORKIND_H_
#define PAGE_ERRORKIND_H_

namespace page {

enum class ErrorKind {
  kAccessDenied,
  kDiskFull,
  kPathNotFound,
  kInvalidName,
  kTooManyOpenFiles,
  kOther
};

[[nodiscard]] ErrorKind KindOf(int errorCode);

}  // namespace page

#endif  // PAGE_ERRORKIND_H_
