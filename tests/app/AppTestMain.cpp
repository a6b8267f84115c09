#include <gtest/gtest.h>

#include <QApplication>

#include "Appearance.h"
#include "ModalDriver.h"

int main(int argc, char** argv) {
  // The window tests need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ApplyApplicationAppearance(application);  // as the program's main() does
  testing::InitGoogleTest(&argc, argv);
  ModalDriver::StartWatchdog();
  return RUN_ALL_TESTS();
}
