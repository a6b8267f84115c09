// -----------------------------------------------------------------------------
// File: QtTranslations.h
// -----------------------------------------------------------------------------
//
// Qt's own texts in the user's language, from the built-in catalogues.

#ifndef APP_STARTUP_QTTRANSLATIONS_H_
#define APP_STARTUP_QTTRANSLATIONS_H_

#include <QLocale>
#include <QTranslator>

class QCoreApplication;

// Qt's own texts (the file dialog, the edit boxes' context menus, the
// standard buttons) in the user's language, from the catalogues built into the
// program. A missing translation file is no error: Qt then speaks English.
class QtTranslations {
 public:
  explicit QtTranslations(const QLocale& locale,
                          const QString& folder = QStringLiteral(":/translations"));

  bool Loaded() const { return loaded_; }

  // Installs the translation while this object lives.
  void InstallInto(QCoreApplication& application);

 private:
  QTranslator translator_;
  bool loaded_;
};

#endif  // APP_STARTUP_QTTRANSLATIONS_H_
