/*
 * Mounts a tmpfs for the calling process and uses up its blocks by writing until the stream fails.
 */
#include "SmallDisk.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

std::string MountSmallDisk(const std::filesystem::path& mountPoint, const std::string& options) {
  // The mounts turn private before the tmpfs is added, or it could propagate out of the new
  // namespace. The first failing call ends the chain, so errno is that call's.
  if (::unshare(CLONE_NEWNS) != 0 ||
      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
  }
  return {};
}

void FillDisk(const std::filesystem::path& folder) {
  std::ofstream filler(folder / "filler", std::ios::binary);
  const std::string block(4096, 'f');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
  }
}
