#include "page/InOutError.h"

#include <cerrno>

namespace page {

InOutError::InOutError(int errorCode)
    : std::runtime_error(MessageFor(errorCode)), errorCode_(errorCode) {}

std::string InOutError::MessageFor(int errorCode) {
  switch (errorCode) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
    case ENOSPC:
    case EDQUOT:
      return "ﾃﾞｨｽｸがいっぱいです";
    case ENOENT:
    case ENOTDIR:
      return "ﾊﾟｽが見つかりません";
    case ENAMETOOLONG:
      return "ﾌｧｲﾙ名が無効です";
    case EMFILE:
    case ENFILE:
      return "開いているﾌｧｲﾙが多すぎます";
    default:
      return "I/O ｴﾗｰ (" + std::to_string(errorCode) + ")";
  }
}

}  // namespace page
