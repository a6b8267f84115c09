/*
 * Builds the user's message for each way a page write can fail, and keeps it with the error code
 * and the state the page was left in. MessageFor finds the text for a code through KindOf, which
 * each platform defines; the named constructors add to that text or use their own instead. ForPage
 * makes a new error out of a finished one, with the page's name in its message, and leaves the
 * original unchanged.
 */
#include "page/file/InOutError.h"

#include <string_view>

#include "page/file/ErrorKind.h"
#include "page/file/NameLength.h"

namespace page {
namespace {

// How the messages of a page that is written start; ForPage puts the page's
// name in its place.
constexpr std::string_view kWrittenStart = "ﾍﾟｰｼﾞは書き出しましたが、";

std::string Numbered(const std::string& text, int errorCode) {
  return text + " (" + std::to_string(errorCode) + ")";
}

}  // namespace

// state_ keeps its default kOld here, so PageWritten() and PageMayBeTorn() are both false.
InOutError::InOutError(int errorCode)
    : std::runtime_error(MessageFor(errorCode)), errorCode_(errorCode) {}

InOutError::InOutError(int errorCode, const std::string& message, PageState state)
    : std::runtime_error(message), errorCode_(errorCode), state_(state) {}

// The text has to begin with kWrittenStart, here and in LeftBehind: ForPage looks for that start,
// and without it would report the page as not written.
InOutError InOutError::Unconfirmed(int errorCode) {
  return {errorCode,
          Numbered(std::string(kWrittenStart) + "ﾃﾞｨｽｸが書き込みを確認しませんでした", errorCode),
          PageState::kWritten};
}

InOutError InOutError::LeftBehind(int errorCode, const std::string& fileName) {
  return {
      errorCode,
      Numbered(std::string(kWrittenStart) + "一時ﾌｧｲﾙ「" + fileName + "」を削除できませんでした",
               errorCode),
      PageState::kWritten};
}

// With kOld, ForPage puts "could not be written" before this text, which then tells where the new
// page is.
InOutError InOutError::KeptAside(int errorCode, const std::string& fileName) {
  return {errorCode,
          Numbered("古いﾍﾟｰｼﾞは消えました。新しいﾍﾟｰｼﾞは一時ﾌｧｲﾙ「" + fileName + "」に残っています",
                   errorCode),
          PageState::kOld};
}

// The cause comes first, as in every other message, so that a full disk still
// reads as one; what it means for the page follows.
InOutError InOutError::Torn(int errorCode) {
  return {errorCode,
          MessageFor(errorCode) +
              "。ﾍﾟｰｼﾞを書き換える途中だったので、ﾍﾟｰｼﾞが壊れているかもしれません。"
              "もう一度書き出してください",
          PageState::kMayBeTorn};
}

// Numbered is not used here: MessageFor already adds the code for the groups that show one, and
// the number would appear twice.
InOutError InOutError::EmptyFileLeft(int errorCode, const std::string& fileName) {
  return {errorCode, MessageFor(errorCode) + "。空のﾌｧｲﾙ「" + fileName + "」が残っています",
          PageState::kOld};
}

InOutError InOutError::ReplacedMeanwhile(int errorCode) {
  return {errorCode,
          Numbered("書き出しの途中でﾍﾟｰｼﾞの名前が別のﾌｧｲﾙに置き換えられたので、書き出しを"
                   "やめました。確かめてから、もう一度書き出してください",
                   errorCode),
          PageState::kOld};
}

InOutError InOutError::WrittenElsewhere(int errorCode) {
  return {errorCode,
          Numbered("同じﾍﾟｰｼﾞが別の所からも書き出されていたので、書き出せませんでした。"
                   "もう一度書き出してください",
                   errorCode),
          PageState::kOld};
}

// MessageFor has only the code and passes no part; here the path is at hand, so the part can be
// looked up against the limits that hold for it.
InOutError InOutError::NameTooLong(int errorCode, const std::filesystem::path& path) {
  return {errorCode, TooLongMessage(FindTooLongPart(path, NameLimitsFor(path))), PageState::kOld};
}

// Meant to be called once per error: the result no longer begins with kWrittenStart, so a second
// call on a written page's error would take the "could not be written" form.
InOutError InOutError::ForPage(const std::string& pageName) const {
  const std::string_view message = what();
  const std::string named = "「" + pageName + "」";
  if (state_ == PageState::kWritten && message.starts_with(kWrittenStart)) {
    return {errorCode_,
            named + "は書き出しましたが、" + std::string(message.substr(kWrittenStart.size())),
            state_};
  }
  // The state goes along with the code, so a torn page still answers PageMayBeTorn() under its new
  // message.
  return {errorCode_, named + "を書き出せませんでした。" + std::string(message), state_};
}

// Judged by the code alone, so an error made by NameTooLong with such a code answers true as well.
bool InOutError::IsNameTooLong() const {
  return KindOf(errorCode_) == ErrorKind::kNameTooLong;
}

std::string InOutError::MessageFor(int errorCode) {
  // There is no default, so a compiler that checks enum switches can point out a new ErrorKind
  // without a text. On Linux, EINTR (4) gives its own text with "(4)", while ENOMEM (12), which
  // KindOf does not list, leaves the switch and becomes "I/O ｴﾗｰ (12)".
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
    case ErrorKind::kNameTooLong:
      return TooLongMessage(std::nullopt);
    case ErrorKind::kNoReceiver:
      return Numbered("書き込み先に受け手がいません", errorCode);
    case ErrorKind::kBrokenPipe:
      return Numbered("書き込み先のﾊﾟｲﾌﾟが閉じられました", errorCode);
    case ErrorKind::kLinkLoop:
      return Numbered("ﾘﾝｸが多すぎるか循環しています", errorCode);
    case ErrorKind::kInUse:
      return Numbered("ﾌｧｲﾙは他のﾌﾟﾛｸﾞﾗﾑが使用中です", errorCode);
    case ErrorKind::kDeviceError:
      return Numbered("ﾃﾞｨｽｸの読み書きに失敗しました", errorCode);
    case ErrorKind::kInterrupted:
      return Numbered("書き込みが中断されました", errorCode);
    case ErrorKind::kInvalidArgument:
      return Numbered("このﾌｧｲﾙにはこの書き方ができません", errorCode);
    case ErrorKind::kOtherDevice:
      return Numbered("別のﾄﾞﾗｲﾌﾞへは移せません", errorCode);
    case ErrorKind::kAlreadyExists:
      return Numbered("ﾌｧｲﾙが既にあります", errorCode);
    case ErrorKind::kVirusFound:
      return Numbered("ｳｲﾙｽが見つかったため書き込めませんでした", errorCode);
    case ErrorKind::kCloudNotRunning:
      return Numbered("ｸﾗｳﾄﾞのﾌｧｲﾙを扱うﾌﾟﾛｸﾞﾗﾑが動いていません", errorCode);
    case ErrorKind::kNotReplaced:
      return Numbered("古いﾍﾟｰｼﾞを新しいﾍﾟｰｼﾞに置き換えられませんでした", errorCode);
    case ErrorKind::kOther:
      break;
  }
  return "I/O ｴﾗｰ (" + std::to_string(errorCode) + ")";
}

}  // namespace page
