// The encoding a write to a name takes, without a window: the user's pick in
// the menu, else an existing page's own, found with or without the suffix the
// save dialog adds, else the choice.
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
  bool picked;  // the user picked `held` since the last 開く or write
  PageEncoding expected;
};

class EncodingForNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(EncodingForNameTest, APickStandsElseAnExistingPageKeepsItsOwnElseTheChoiceHolds) {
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
  held.encodingPicked = c.picked;
  EXPECT_EQ(EncodingForName(held, folder.filePath(QString::fromUtf8(c.typed)), "htm"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, EncodingForNameTest,
    testing::Values(
        NameCase{{"NewFileTakesTheChoice"}, nullptr, {}, "new.htm", kUtf8, false, kUtf8},
        NameCase{{"NewFileTakesThePick"}, nullptr, {}, "new.htm", kUtf8, true, kUtf8},
        NameCase{
            {"Utf8PageOverTheChoice"}, "page.htm", kUtf8Page, "page.htm", kShiftJis, false, kUtf8},
        NameCase{{"ShiftJisPageOverTheChoice"},
                 "page.htm",
                 kSjisPage,
                 "page.htm",
                 kUtf8,
                 false,
                 kShiftJis},
        NameCase{{"PickedShiftJisOverAUtf8Page"},
                 "page.htm",
                 kUtf8Page,
                 "page.htm",
                 kShiftJis,
                 true,
                 kShiftJis},
        NameCase{
            {"PickedUtf8OverAShiftJisPage"}, "page.htm", kSjisPage, "page.htm", kUtf8, true, kUtf8},
        NameCase{
            {"NameWithoutSuffixFindsIt"}, "page.htm", kUtf8Page, "page", kShiftJis, false, kUtf8},
        NameCase{{"PageWithoutSuffix"}, "page", kSjisPage, "page", kUtf8, false, kShiftJis},
        NameCase{{"OtherSuffixIsNoPage"},
                 "page.htm",
                 kUtf8Page,
                 "page.html",
                 kShiftJis,
                 false,
                 kShiftJis},
        NameCase{{"FolderIsNoPage"}, "pages.htm/", {}, "pages.htm", kUtf8, false, kUtf8}),
    CaseName());

}  // namespace
