// The encoding a write to a name takes, without a window: an existing page's
// own, found with or without the suffix the save dialog adds, else the choice.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CaseName.h"
#include "runtime/FormAndEncoding.h"

namespace {

using page::PageEncoding;
using enum page::PageEncoding;

const QByteArray kUtf8Page = "<P align=\"left\">2024\xE5\xB9\xB4 5\xE6\x9C\x88</P>\r\n";
const QByteArray kSjisPage = "<P align=\"left\">2024\x94\x4E 5\x8C\x8E</P>\r\n";

struct NameCase : NamedCase {
  const char* onDisk;  // a file in the folder (nullptr: none); a name ending in '/' a folder
  QByteArray bytes;
  const char* typed;  // the name the dialog writes to, in the same folder
  PageEncoding held;
  PageEncoding expected;
};

class EncodingForNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(EncodingForNameTest, AnExistingPageKeepsItsOwnElseTheChoiceHolds) {
  const NameCase& c = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  if (c.onDisk != nullptr) {
    const QString name = QString::fromUtf8(c.onDisk);
    if (name.endsWith(QLatin1Char('/'))) {
      ASSERT_TRUE(QDir(folder.path()).mkpath(name));
    } else {
      QFile file(folder.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(c.bytes), c.bytes.size());
    }
  }
  FormAndEncoding held;
  held.encoding = c.held;
  EXPECT_EQ(EncodingForName(held, folder.filePath(QString::fromUtf8(c.typed)), "htm"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, EncodingForNameTest,
    testing::Values(
        NameCase{{"NewFileTakesTheChoice"}, nullptr, {}, "new.htm", kUtf8, kUtf8},
        NameCase{{"Utf8PageOverTheChoice"}, "page.htm", kUtf8Page, "page.htm", kShiftJis, kUtf8},
        NameCase{
            {"ShiftJisPageOverTheChoice"}, "page.htm", kSjisPage, "page.htm", kUtf8, kShiftJis},
        NameCase{{"NameWithoutSuffixFindsIt"}, "page.htm", kUtf8Page, "page", kShiftJis, kUtf8},
        NameCase{{"PageWithoutSuffix"}, "page", kSjisPage, "page", kUtf8, kShiftJis},
        NameCase{{"OtherSuffixIsNoPage"}, "page.htm", kUtf8Page, "page.html", kShiftJis, kShiftJis},
        NameCase{{"FolderIsNoPage"}, "pages.htm/", {}, "pages.htm", kUtf8, kUtf8}),
    CaseName());

}  // namespace
