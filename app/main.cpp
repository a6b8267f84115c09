#include <QApplication>
#include <csignal>

#include "SorvaneVersion.h"
#include "TfrmMain.h"
#include "drawing/PreviewAccessible.h"
#include "look/Appearance.h"
#include "startup/FontConfigurationLoad.h"
#include "startup/QtTranslations.h"

int main(int argc, char* argv[]) {
#ifdef SIGPIPE
  // A page written to a pipe whose reader went away fails with EPIPE, reported
  // like any write error, instead of ending the program.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  FontConfigurationLoad fontConfiguration;  // while the application is made
  QApplication application(argc, argv);
  fontConfiguration.Wait();
  QApplication::setApplicationName(QStringLiteral("makesorvane"));
  QApplication::setApplicationVersion(QStringLiteral(SORVANE_VERSION));
  QApplication::setDesktopFileName(QStringLiteral(SORVANE_APP_ID));
  ApplyApplicationAppearance(application);
  QtTranslations translations{QLocale()};
  translations.InstallInto(application);
  PreviewAccessible::Install();  // the preview's face for screen readers, before any window

  TfrmMain frmMain;
  frmMain.show();
  return QApplication::exec();
}
