#include <sys/mount.h>
#include <sys/stat.h>

#include <array>
#include <string_view>

#include "page/file/PageFileFolder.h"

namespace page {

// macOS and the BSDs keep chflags' attributes in st_flags.
bool FolderKeepsEveryName(const std::filesystem::path& folder) {
#ifdef UF_APPEND
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) return false;
  return (st.st_flags & (UF_APPEND | SF_APPEND | UF_IMMUTABLE | SF_IMMUTABLE)) != 0;
#else
  (void)folder;
  return false;
#endif
}

// The file system's name; those whose files other views or other computers may
// hold open.
bool FolderMayBeSharedUnseen(const std::filesystem::path& folder) {
  struct statfs fs;
  if (::statfs(folder.c_str(), &fs) != 0) return true;
  constexpr std::array<std::string_view, 6> kShared = {"nfs",    "smbfs",   "afpfs",
                                                       "fusefs", "macfuse", "webdav"};
  const std::string_view type(fs.f_fstypename);
  for (const std::string_view shared : kShared) {
    if (type.starts_with(shared)) return true;
  }
  return false;
}

}  // namespace page
