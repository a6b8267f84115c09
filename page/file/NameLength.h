// -----------------------------------------------------------------------------
// File: NameLength.h
// -----------------------------------------------------------------------------
//
// Which part of a path is longer than the file system takes, for the message
// of a name that is too long (ENAMETOOLONG, Windows' ERROR_FILENAME_EXCED_RANGE).
// Lengths count what the system counts: bytes of the UTF-8 name on POSIX
// systems, UTF-16 code units on Windows. Internal to the page library.

#ifndef PAGE_FILE_NAMELENGTH_H_
#define PAGE_FILE_NAMELENGTH_H_

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace page {

// The longest name of one file or folder and the longest path the system takes.
struct NameLimits {
  std::size_t name;
  std::size_t path;
};

// The part that is too long: the file's own name, a folder's name on its way,
// or the path as a whole.
struct TooLongPart {
  enum class Part { kFileName, kFolderName, kPath };
  Part part;
  std::size_t length;
  std::size_t limit;
};

// The system's limits where `path` would be made: its nearest existing
// folder's (pathconf on POSIX systems, the volume's on Windows), else the
// system's defaults. Each platform's file has its own.
[[nodiscard]] NameLimits NameLimitsFor(const std::filesystem::path& path);

// The first part of `path` over `limits`: the file's name, then the folders'
// names from the root, then the whole path; none when nothing is over them.
[[nodiscard]] std::optional<TooLongPart> FindTooLongPart(const std::filesystem::path& path,
                                                         const NameLimits& limits);

// "ﾌｧｲﾙ名が長すぎます (300 ﾊﾞｲﾄ、最大 255 ﾊﾞｲﾄ)" for `part`, in the system's
// unit; without a part found, that the name or the path is too long.
[[nodiscard]] std::string TooLongMessage(const std::optional<TooLongPart>& part);

}  // namespace page

#endif  // PAGE_FILE_NAMELENGTH_H_
