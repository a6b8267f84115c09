// The window's fault tests run as an ordinary user: as root, permission bits
// would not stop a write, so the process first becomes "nobody".
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>

#include "ModalDriver.h"

namespace {

bool DropRoot() {
  if (::geteuid() != 0) return true;
  const passwd* nobody = ::getpwnam("nobody");
  return nobody != nullptr && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
         ::setuid(nobody->pw_uid) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!DropRoot()) {
    std::fprintf(stderr, "cannot become the user nobody\n");
    return 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  ModalDriver::StartWatchdog();
  return RUN_ALL_TESTS();
}
