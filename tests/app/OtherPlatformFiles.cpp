#include "OtherPlatformFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr char kKeepVariable[] = "SORVANE_KEEP_FILES";
constexpr char kFromVariable[] = "SORVANE_FILES_FROM";

// The current test's full name, as --gtest_filter takes it.
QString TestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return test == nullptr ? QString()
                         : QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') +
                               QString::fromUtf8(test->name());
}

// The test's name and `fileName` as one ASCII name: parameterised tests'
// slashes and a file's Japanese letters would not make a portable name.
QString KeptName(const QString& fileName) {
  QString name = TestName() + QLatin1Char('.') + fileName;
  static const QRegularExpression unportable(QStringLiteral("[^A-Za-z0-9._-]"));
  return name.replace(unportable, QStringLiteral("_"));
}

// Beside each kept file, the test that kept it (NAME.test), so that the check
// on the other platform runs the tests that kept files, and those alone.
void KeepTestName(const QString& kept) {
  QFile file(kept + QStringLiteral(".test"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
  file.write(TestName().toUtf8() + '\n');
}

}  // namespace

QString FileToCheck(const QString& madeHere) {
  const QString name = KeptName(QFileInfo(madeHere).fileName());
  const QString from = qEnvironmentVariable(kFromVariable);
  if (!from.isEmpty()) {
    const QString theirs = QDir(from).filePath(name);
    EXPECT_TRUE(QFileInfo::exists(theirs)) << "the other platform kept no " << theirs.toStdString();
    return theirs;
  }
  const QString keep = qEnvironmentVariable(kKeepVariable);
  if (!keep.isEmpty()) {
    const QString kept = QDir(keep).filePath(name);
    EXPECT_TRUE(QDir().mkpath(keep)) << keep.toStdString();
    QFile::remove(kept);
    EXPECT_TRUE(QFile::copy(madeHere, kept)) << kept.toStdString();
    KeepTestName(kept);
  }
  return madeHere;
}
