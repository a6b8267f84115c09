// Pages under the names Japanese users give them, opened again by name (開く reads
// through Qt, the writer through UTF-16). Under Wine the test command runs this under
// code page 932 and again under 1252.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "JapaneseNames.h"
#include "SampleRequest.h"
#include "files/OpenedPage.h"
#include "page/MakePage.h"
#include "page/PageReader.h"
#include "page/file/PageFile.h"

namespace {

// In C++20 char8_t is a type of its own, so the pointer is cast to char; the bytes stay UTF-8 and
// are decoded as such whatever the code page.
QString FromUtf8(const char8_t* text) {
  return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// Each case brings a folder name and a page name, and both tests run once for every pair in
// kJapaneseNames.
class PageNameTest : public testing::TestWithParam<JapaneseName> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporary_.isValid());
    folder_ = temporary_.path() + QLatin1Char('/') + FromUtf8(GetParam().folder);
    ASSERT_TRUE(QDir().mkpath(folder_));
  }

  QTemporaryDir temporary_;
  QString folder_;
};

TEST_P(PageNameTest, WrittenPageOpensUnderItsName) {
  page::PageRequest written = sample::May2024();
  // In code page 932 this letter is the bytes 0x95 0x5C, the second of them a backslash; the page
  // here is written as UTF-8.
  written.fillText = "表";
  written.choices.encoding = page::PageEncoding::kUtf8;
  written.choices.form = page::PageForm::kHtml5;
  const QString path = folder_ + QLatin1Char('/') + FromUtf8(GetParam().page);
  // The path goes over as UTF-16, so on Windows no conversion through the code page can lose a
  // letter of the name.
  page::WritePageFile(std::filesystem::path(path.toStdU16String()), page::MakePage(written));

  const page::PageRequest read = ReadPageFile(path, sample::kDayNames, sample::kFullDayNames);
  EXPECT_EQ(read.fillText, written.fillText);
  EXPECT_EQ(read.choices.form, written.choices.form);
  EXPECT_EQ(read.choices.encoding, written.choices.encoding);
}

TEST_P(PageNameTest, MissingPageIsNamedAsTheUserNamedIt) {
  // Kept as UTF-8 bytes, because the exception's message is searched bytewise for the name below.
  const std::string page = reinterpret_cast<const char*>(GetParam().page);
  const QString missing = folder_ + QLatin1Char('/') + QString::fromStdString(page);
  try {
    (void)ReadPageFile(missing, sample::kDayNames, sample::kFullDayNames);
    // Without this the test would pass when the read returns instead of throwing.
    ADD_FAILURE() << "a missing page was read";
  } catch (const page::PageReadError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(page + "」が見つかりません。"), std::string::npos) << message;
    // The message is expected to show the folder in the platform's form, so on Windows its slashes
    // are compared as backslashes.
    EXPECT_NE(message.find(QDir::toNativeSeparators(folder_).toStdString()), std::string::npos)
        << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Names, PageNameTest, testing::ValuesIn(kJapaneseNames), CaseName());

}  // namespace
