// The files the program writes for the places that take no HTML, the same on
// every platform: under Wine the Windows tests keep what they write, and Linux
// then compares its own files with those (OtherPlatformFiles.h). Each row is
// written twice through the program's own writer; the second write must equal
// the file checked, the first one here or the other platform's.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "CaseName.h"
#include "OtherPlatformFiles.h"
#include "SampleRules.h"
#include "koyomi/BusinessDays.h"
#include "page/file/PageFile.h"
#include "page/notice/CalendarFile.h"

namespace {

using namespace std::chrono;

constexpr sys_seconds kStamp = sys_days{2024y / May / 15} + 9h + 30min;

// What must be the same between two writes and two platforms.
enum class Sameness {
  kBytes,    // every byte
  kPicture,  // its size in pixels and its text chunks: each platform draws with its own faces
};

struct WrittenCase : NamedCase {
  const char* fileName;
  Sameness sameness;
  std::function<void(const QString& path)> write;
};

// The calendar file of `months` under `rules`, written as カレンダーファイルとして
// 書き出し writes it: the notice core's bytes through the page's careful writer.
std::function<void(const QString&)> CalendarFile(koyomi::BusinessRules (*rules)(),
                                                 page::ShownMonths months, std::string title = {}) {
  return [=](const QString& path) {
    const koyomi::BusinessRules held = rules();
    page::SavePageFile(std::filesystem::path(path.toStdU16String()),
                       page::WriteCalendarFile(held, months, {title, kStamp, held.words}));
  };
}

// A picture with the shop's rules comment in a text chunk, written by Qt's own
// PNG writer (no plugin), as the exported picture carries its rules: the
// Windows Qt is built with its own libpng and zlib.
void PictureWithRules(const QString& path) {
  QImage picture(1080, 1350, QImage::Format_RGB32);
  picture.fill(Qt::white);
  picture.setText(QStringLiteral("makesorvane"), QString::fromUtf8(sample::kShopComment));
  EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ExpectSameBytes(const QByteArray& checked, const QByteArray& written) {
  if (checked == written) return;
  const auto [at, unused] =
      std::mismatch(checked.begin(), checked.end(), written.begin(), written.end());
  const qsizetype offset = at - checked.begin();
  ADD_FAILURE() << checked.size() << " and " << written.size() << " bytes, first apart at "
                << offset << ":\n"
                << checked.mid(std::max<qsizetype>(0, offset - 40), 80).toStdString() << "\n---\n"
                << written.mid(std::max<qsizetype>(0, offset - 40), 80).toStdString();
}

void ExpectSamePicture(const QByteArray& checked, const QByteArray& written) {
  const QImage theirs = QImage::fromData(checked, "PNG"), ours = QImage::fromData(written, "PNG");
  ASSERT_FALSE(theirs.isNull());
  ASSERT_FALSE(ours.isNull());
  EXPECT_EQ(theirs.size(), ours.size());
  EXPECT_EQ(theirs.textKeys(), ours.textKeys());
  EXPECT_FALSE(ours.textKeys().isEmpty());
  for (const QString& key : ours.textKeys()) {
    EXPECT_EQ(theirs.text(key), ours.text(key)) << key.toStdString();
  }
}

class WrittenFileTest : public testing::TestWithParam<WrittenCase> {
 protected:
  QTemporaryDir folder_;
};

TEST_P(WrittenFileTest, ASecondWriteEqualsTheFileWrittenHereAndOnTheOtherPlatform) {
  const WrittenCase& c = GetParam();
  const QString name = QString::fromUtf8(c.fileName);
  const QString first = folder_.filePath(name),
                second = folder_.filePath(QStringLiteral("again-") + name);
  c.write(first);
  c.write(second);
  const QByteArray checked = Contents(FileToCheck(first)), written = Contents(second);
  ASSERT_FALSE(written.isEmpty());
  switch (c.sameness) {
    case Sameness::kBytes:
      ExpectSameBytes(checked, written);
      break;
    case Sameness::kPicture:
      ExpectSamePicture(checked, written);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, WrittenFileTest,
    testing::Values(
        WrittenCase{{"CalendarShopMay"},
                    "shop-may.ics",
                    Sameness::kBytes,
                    CalendarFile(sample::ShopRules, {2024y / May, 1})},
        WrittenCase{{"CalendarShopYear"},
                    "shop-year.ics",
                    Sameness::kBytes,
                    CalendarFile(sample::ShopRules, page::WholeYear(2024y))},
        WrittenCase{{"CalendarShopAcrossTheYearsEnd"},
                    "shop-year-end.ics",
                    Sameness::kBytes,
                    CalendarFile(sample::ShopRules, {2024y / December, 3})},
        WrittenCase{{"CalendarClinicHalfDaysInItsWords"},
                    "clinic.ics",
                    Sameness::kBytes,
                    CalendarFile(sample::ClinicRules, {2024y / May, 4},
                                 "さくらクリニック 休診日のお知らせ")},
        WrittenCase{
            {"CalendarJapaneseNotesAroundTheFold"},
            "folding-notes.ics",
            Sameness::kBytes,
            CalendarFile(
                sample::FoldingNotes, page::WholeYear(2030y),
                "○○クリニック 休診日のお知らせ（院長学会・夏季休診・年末年始休診のご案内）")},
        WrittenCase{{"CalendarEscapedNotes"},
                    "escaped-notes.ics",
                    Sameness::kBytes,
                    CalendarFile(sample::EscapedNotes, {2024y / June, 1}, "店, 休業; 予定\\一覧")},
        WrittenCase{
            {"PictureWithRulesInATextChunk"}, "rules.png", Sameness::kPicture, PictureWithRules}),
    CaseName());

}  // namespace
