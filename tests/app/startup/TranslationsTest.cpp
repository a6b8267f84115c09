/*
 * Loads Qt's Japanese texts, from a folder or from the program itself, installs them into the
 * running application and looks at what Qt then says. A catalogue that is absent must leave Qt in
 * English without an error. The tests share one `qApp`, so each relies on its translations object
 * ending with its scope; a Japanese catalogue left installed would break the tests that expect
 * `&Undo`.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include "CaseName.h"
#include "startup/QtTranslations.h"

namespace {

// Builds a new edit box and menu on every call, so the text reflects the translations installed at
// that moment.
QString FirstContextMenuEntry() {
  QLineEdit box;
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  return menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0);  // less the shortcut
}

TEST(QtTranslationsTest, JapaneseCatalogueTranslatesTheEditBoxMenu) {
  QtTranslations translations(QLocale(QLocale::Japanese), QStringLiteral(SORVANE_TEST_QM_DIR));
  ASSERT_TRUE(translations.Loaded());
  translations.InstallInto(*qApp);
  EXPECT_EQ(FirstContextMenuEntry(), "元に戻す(&U)");
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), "貼り付け(&P)");
}

// The program carries Qt's Japanese catalogue itself, so no folder beside it is needed.
TEST(QtTranslationsTest, BuiltInCatalogueTranslatesTheStandardDialogs) {
  QtTranslations translations{QLocale(QLocale::Japanese)};
  ASSERT_TRUE(translations.Loaded());
  translations.InstallInto(*qApp);
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), "ファイル名(&N):");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "キャンセル");
}

TEST(QtTranslationsTest, BuiltInCatalogueHasNoOtherLanguage) {
  const QtTranslations translations{QLocale(QLocale::German)};
  EXPECT_FALSE(translations.Loaded());
}

// The inner scope ends the object before the menu is built, so the English text shows that its end
// also undoes the installation.
TEST(QtTranslationsTest, TheTranslationLastsOnlyWhileItsObjectDoes) {
  {
    QtTranslations translations(QLocale(QLocale::Japanese), QStringLiteral(SORVANE_TEST_QM_DIR));
    translations.InstallInto(*qApp);
  }
  EXPECT_EQ(FirstContextMenuEntry(), "&Undo");
}

struct MissingCase : NamedCase {
  QLocale locale;
  bool emptyFolder;
};

class MissingTranslationTest : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingTranslationTest, IsNoErrorAndQtSpeaksEnglish) {
  // Made for both cases, though only the one with `emptyFolder` looks into it.
  QTemporaryDir empty;
  const QString folder =
      GetParam().emptyFolder ? empty.path() : QStringLiteral(SORVANE_TEST_QM_DIR);
  QtTranslations translations(GetParam().locale, folder);
  EXPECT_FALSE(translations.Loaded());
  translations.InstallInto(*qApp);
  EXPECT_EQ(FirstContextMenuEntry(), "&Undo");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingTranslationTest,
    testing::Values(MissingCase{{"NoFileInTheFolder"}, QLocale(QLocale::Japanese), true},
                    MissingCase{{"NoFileForTheLocale"}, QLocale(QLocale::German), false}),
    CaseName());

}  // namespace
