#include "Unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

bool BecomeNobody() {
  if (::geteuid() != 0) return true;
  const passwd* nobody = ::getpwnam("nobody");
  // Groups first: once the user is nobody, root's groups can no longer be dropped.
  return nobody != nullptr && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
         ::setuid(nobody->pw_uid) == 0;
}
