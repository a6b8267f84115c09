/*
 * Carries the extended attributes of one open file over to another: it lists the source's names,
 * reads each value and sets it on the target where the two differ. Listing and reading both ask
 * for the size first and the data second, and start over when the data outgrew the buffer in
 * between. The first failure ends the copy with false, and what was set until then stays on the
 * target.
 */
#include <sys/xattr.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "page/file/ExtendedAttributes.h"

namespace page {
namespace {

constexpr char kAccessAcl[] = "system.posix_acl_access";

// The names of the attributes of the open file `fd`; false when they cannot be listed.
bool ListNames(int fd, std::vector<std::string>& names) {
  std::string buffer;
  for (;;) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP;  // a file system without attributes has none
    buffer.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::flistxattr(fd, buffer.data(), buffer.size());
    if (got >= 0) {
      // The list can also have shrunk between the two calls; the cut drops the unused tail, which
      // would otherwise be read as empty names.
      buffer.resize(static_cast<std::size_t>(got));
      break;
    }
    if (errno != ERANGE) return false;  // ERANGE: it grew in between
  }
  // Each name ends in a NUL: "user.a\0user.b\0" gives start 0 and end 6, then start 7 and end 13.
  for (std::size_t start = 0; start < buffer.size();) {
    const std::size_t end = buffer.find('\0', start);
    names.emplace_back(buffer, start, end - start);
    start = end + 1;
  }
  return true;
}

template <typename Get>
bool ReadValue(Get&& get, std::string& value) {
  for (;;) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return false;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = get(value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (errno != ERANGE) return false;
  }
}

}  // namespace

bool CopyExtendedAttributes(int from, int to) {
  std::vector<std::string> names;
  if (!ListNames(from, names)) return false;
  bool hasAccessAcl = false;
  for (const std::string& name : names) {
    hasAccessAcl = hasAccessAcl || name == kAccessAcl;
    std::string value, current;
    if (!ReadValue([&](char* data,
                       std::size_t size) { return ::fgetxattr(from, name.c_str(), data, size); },
                   value)) {
      return false;
    }
    // Labels the new file already carries (security.*) need no privilege to keep.
    const bool same =
        ReadValue(
            [&](char* data, std::size_t size) { return ::fgetxattr(to, name.c_str(), data, size); },
            current) &&
        current == value;
    // An attribute that cannot be read from the target, for instance because it has none, counts
    // as different and is set; flags 0 create or replace.
    if (!same && ::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  // ENODATA means there was no ACL to drop, ENOTSUP that the file system keeps none: neither is a
  // failure.
  if (!hasAccessAcl && ::fremovexattr(to, kAccessAcl) != 0 && errno != ENODATA &&
      errno != ENOTSUP) {
    return false;
  }
  return true;
}

}  // namespace page
