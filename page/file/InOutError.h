// -----------------------------------------------------------------------------
// File: InOutError.h
// -----------------------------------------------------------------------------
//
// The page writer's failures, with the user's message for each system error.

#ifndef PAGE_FILE_INOUTERROR_H_
#define PAGE_FILE_INOUTERROR_H_

#include <filesystem>
#include <stdexcept>
#include <string>

namespace page {

// A file operation failed. The message (UTF-8) is the user-facing text for the
// operating-system error code (errno on POSIX systems, GetLastError() on
// Windows), which is kept for callers and tests.
//
// A few failures come after the new page is already in place; their messages
// say so, and PageWritten() is true. A rewrite in place that fails after its
// first old byte was overwritten says that the page may be torn, and
// PageMayBeTorn() is true.
class InOutError : public std::runtime_error {
 public:
  explicit InOutError(int errorCode);

  // The new page took the old one's place, but syncing or closing afterwards
  // failed with `errorCode`: the disk did not confirm it.
  [[nodiscard]] static InOutError Unconfirmed(int errorCode);

  // The new page is written, but the temporary file `fileName` (UTF-8) could not
  // be removed (`errorCode`).
  [[nodiscard]] static InOutError LeftBehind(int errorCode, const std::string& fileName);

  // The old page is gone and the new one could not be given its name
  // (`errorCode`): it is kept as the temporary file `fileName` (UTF-8).
  [[nodiscard]] static InOutError KeptAside(int errorCode, const std::string& fileName);

  // A rewrite in place failed (`errorCode`) after it had begun to overwrite the
  // old page: the page may be neither the old one nor the new one.
  [[nodiscard]] static InOutError Torn(int errorCode);

  // A new page could not be written (`errorCode`), and its empty file
  // `fileName` (UTF-8) could not be taken back (a folder that keeps every name).
  [[nodiscard]] static InOutError EmptyFileLeft(int errorCode, const std::string& fileName);

  // The page's name came to hold another file (a link, say) while the page was
  // being written: nothing was written through it.
  [[nodiscard]] static InOutError ReplacedMeanwhile(int errorCode);

  // The new page's temporary file was removed by a save of the same page made
  // elsewhere (another computer, another view of the folder): the old page stays.
  [[nodiscard]] static InOutError WrittenElsewhere(int errorCode);

  // The name `path` (as the caller gave it) is too long (`errorCode`): the
  // message says which part, its length and the system's limit for it.
  [[nodiscard]] static InOutError NameTooLong(int errorCode, const std::filesystem::path& path);

  // The same failure, its message naming the page `pageName` (UTF-8, as the
  // user gave it) first: "「/site/5月.htm」を書き出せませんでした。ﾃﾞｨｽｸがいっぱいです",
  // or for a page that is written, "「/site/5月.htm」は書き出しましたが、...".
  [[nodiscard]] InOutError ForPage(const std::string& pageName) const;

  // The error says a name or path is too long, without saying which (yet).
  [[nodiscard]] bool IsNameTooLong() const;

  [[nodiscard]] int ErrorCode() const { return errorCode_; }
  [[nodiscard]] bool PageWritten() const { return state_ == PageState::kWritten; }
  [[nodiscard]] bool PageMayBeTorn() const { return state_ == PageState::kMayBeTorn; }

  // The message shown for `errorCode`: one of the run-time library's texts, the
  // program's own text with the code's number, or "I/O ｴﾗｰ (<code>)" for a code
  // that has none.
  [[nodiscard]] static std::string MessageFor(int errorCode);

 private:
  // What the failure left of the page.
  enum class PageState { kOld, kWritten, kMayBeTorn };

  InOutError(int errorCode, const std::string& message, PageState state);

  int errorCode_;
  PageState state_ = PageState::kOld;
};

}  // namespace page

#endif  // PAGE_FILE_INOUTERROR_H_
