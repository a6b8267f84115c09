/*
 * Measures a path's file name, folder names and whole length against limits the caller supplies,
 * and words the first excess as a message giving both the actual length and the limit.
 */
#include "page/file/NameLength.h"

#include "page/file/PageFile.h"

namespace page {
namespace {

// What the lengths count, as the system counts them.
#ifdef _WIN32
constexpr const char* kUnit = "文字";
#else
constexpr const char* kUnit = "ﾊﾞｲﾄ";
#endif

}  // namespace

std::optional<TooLongPart> FindTooLongPart(const std::filesystem::path& path,
                                           const NameLimits& limits) {
  const std::size_t nameLength = path.filename().native().size();
  // A length equal to the limit passes: with 255, a name of 255 units fits and 256 is reported. A
  // path ending in a separator has an empty file name; its last folder is measured below.
  if (nameLength > limits.name) {
    return TooLongPart{TooLongPart::Part::kFileName, nameLength, limits.name};
  }
  // relative_path() drops the root, so a drive such as C: is not measured as a folder.
  for (const std::filesystem::path& folder : path.parent_path().relative_path()) {
    if (folder.native().size() > limits.name) {
      return TooLongPart{TooLongPart::Part::kFolderName, folder.native().size(), limits.name};
    }
  }
  // Separators and the root count here, so names that each fit can still add up to too much.
  if (path.native().size() > limits.path) {
    return TooLongPart{TooLongPart::Part::kPath, path.native().size(), limits.path};
  }
  return std::nullopt;
}

std::string TooLongMessage(const std::optional<TooLongPart>& part) {
  if (!part) return "ﾌｧｲﾙ名かﾊﾟｽが長すぎます";
  const char* what = part->part == TooLongPart::Part::kFileName     ? "ﾌｧｲﾙ名"
                     : part->part == TooLongPart::Part::kFolderName ? "ﾌｫﾙﾀﾞ名"
                                                                    : "ﾊﾟｽ";
  return std::string(what) + "が長すぎます (" + std::to_string(part->length) + " " + kUnit +
         "、最大 " + std::to_string(part->limit) + " " + kUnit + ")";
}

std::optional<std::string> NameTooLongMessage(const std::filesystem::path& path) {
  const std::optional<TooLongPart> part = FindTooLongPart(path, NameLimitsFor(path));
  // Stops here because TooLongMessage would turn an empty part into its general complaint.
  if (!part) return std::nullopt;
  return TooLongMessage(part);
}

}  // namespace page
