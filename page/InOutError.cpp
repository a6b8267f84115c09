/*
 * Builds the user's message from an operating-system error code by way of KindOf, which keeps
 * platform error numbers out of the switch here.
 */
#include "page/InOutError.h"

#include "page/ErrorKind.h"

namespace page {

InOutError::InOutError(int errorCode)
    : std::runtime_error(MessageFor(errorCode)), errorCode_(errorCode) {}

std::string InOutError::MessageFor(int errorCode) {
  switch (KindOf(errorCode)) {
    case ErrorKind::kAccessDenied:
      return "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
    case ErrorKind::kDiskFull:
      return "ﾃﾞｨｽｸがいっぱいです";
    case ErrorKind::kPathNotFound:
      return "ﾊﾟｽが見つかりません";
    case ErrorKind::kInvalidName:
      return "ﾌｧｲﾙ名が無効です";
    case ErrorKind::kTooManyOpenFiles:
      return "開いているﾌｧｲﾙが多すぎます";
    // Leaves the switch for the fallback text, which carries the number itself.
    case ErrorKind::kOther:
      break;
  }
  return "I/O ｴﾗｰ (" + std::to_string(errorCode) + ")";
}

}  // namespace page
