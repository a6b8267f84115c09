#include <sys/stat.h>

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

}  // namespace page
