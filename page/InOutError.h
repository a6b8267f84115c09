#ifndef PAGE_INOUTERROR_H_
#define PAGE_INOUTERROR_H_

#include <stdexcept>
#include <string>

namespace page {

// A file operation failed. The message (UTF-8) is the user-facing text for the
// operating-system error code (errno on POSIX systems, GetLastError() on
// Windows), which is kept for callers and tests.
class InOutError : public std::runtime_error {
 public:
  explicit InOutError(int errorCode);

  [[nodiscard]] int ErrorCode() const { return errorCode_; }

  // The message shown for `errorCode`: one of the run-time library's texts, or
  // "I/O ｴﾗｰ (<code>)" for a code that has none.
  [[nodiscard]] static std::string MessageFor(int errorCode);

 private:
  int errorCode_;
};

}  // namespace page

#endif  // PAGE_INOUTERROR_H_
