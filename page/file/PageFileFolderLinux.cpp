#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "page/file/PageFileFolder.h"

namespace page {
namespace {

// statfs' f_type of the file systems whose files other views or other
// computers may hold open: FUSE, NFS, SMB and CIFS, 9p, Ceph, AFS, Coda, Lustre.
constexpr std::array<long, 10> kSharedFileSystems = {0x65735546, 0x6969,     0xFE534D42, 0xFF534D42,
                                                     0x517B,     0x01021997, 0x00C36400, 0x6B414653,
                                                     0x73757245, 0x0BD00BD0};

}  // namespace

// The attributes chattr sets; file systems without them answer ENOTTY.
bool FolderKeepsEveryName(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  const bool known = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  ::close(fd);
  return known && (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

bool FolderMayBeSharedUnseen(const std::filesystem::path& folder) {
  struct statfs fs;
  if (::statfs(folder.c_str(), &fs) != 0) return true;  // unknown: the careful answer
  return std::find(kSharedFileSystems.begin(), kSharedFileSystems.end(),
                   static_cast<long>(fs.f_type)) != kSharedFileSystems.end();
}

}  // namespace page
