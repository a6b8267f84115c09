#include <QApplication>

#include "Appearance.h"
#include "QtTranslations.h"
#include "SorvaneVersion.h"
#include "TfrmMain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("makesorvane"));
  QApplication::setApplicationVersion(QStringLiteral(SORVANE_VERSION));
  QApplication::setDesktopFileName(QStringLiteral(SORVANE_APP_ID));
  ApplyApplicationAppearance(application);
  QtTranslations translations{QLocale()};
  translations.InstallInto(application);

  TfrmMain frmMain;
  frmMain.show();
  return QApplication::exec();
}
