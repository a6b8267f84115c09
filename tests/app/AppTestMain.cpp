// The main() of the window's test programs: Qt's application on the offscreen
// platform, the look and the preview's accessible face the program's own main()
// gives it, and the dialog driver.
// The fault tests (built with SORVANE_TESTS_AS_NOBODY) need permission bits to
// apply, which they do not for root, so that program first becomes "nobody".
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "ModalDriver.h"
#include "Unprivileged.h"
#include "drawing/PreviewAccessible.h"
#include "look/Appearance.h"

int main(int argc, char** argv) {
#ifdef SORVANE_TESTS_AS_NOBODY
  if (!BecomeNobody()) {
    std::fprintf(stderr, "cannot become the user nobody\n");
    return 1;
  }
#endif
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ApplyApplicationAppearance(application);  // as the program's main() does
  PreviewAccessible::Install();             // so does this
  testing::InitGoogleTest(&argc, argv);
  ModalDriver::StartWatchdog();
  return RUN_ALL_TESTS();
}
