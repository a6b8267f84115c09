/*
 * Loads Qt's catalogue for the locale on construction; installing does nothing if that load
 * failed.
 */
#include "startup/QtTranslations.h"

#include <QCoreApplication>

QtTranslations::QtTranslations(const QLocale& locale, const QString& folder)
    : loaded_(translator_.load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder)) {}

void QtTranslations::InstallInto(QCoreApplication& application) {
  if (loaded_) application.installTranslator(&translator_);
}
