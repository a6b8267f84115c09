// The window's fault tests run as an ordinary user: as root, permission bits
// would not stop a write, so the process first becomes "nobody".
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "Appearance.h"
#include "ModalDriver.h"
#include "Unprivileged.h"

int main(int argc, char** argv) {
  if (!BecomeNobody()) {
    std::fprintf(stderr, "cannot become the user nobody\n");
    return 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ApplyApplicationAppearance(application);
  testing::InitGoogleTest(&argc, argv);
  ModalDriver::StartWatchdog();
  return RUN_ALL_TESTS();
}
