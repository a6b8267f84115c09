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
#include "PictureCommands.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "drawing/PagePicture.h"
#include "koyomi/BusinessDays.h"
#include "page/PageModel.h"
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

// The page's picture at `size` as 画像として書き出し writes it, for May 2024
// under `rules` in the HTML5 form: drawn, its rules and notice text in its
// text chunks, through the page's careful writer. The faces are each
// platform's own, so only its size and its chunks are compared.
std::function<void(const QString&)> Picture(koyomi::BusinessRules (*rules)(), QSize size,
                                            QString title = {}) {
  return [=](const QString& path) {
    page::PageRequest request = sample::May2024();
    request.choices.form = page::PageForm::kHtml5;
    request.choices.encoding = page::PageEncoding::kUtf8;
    request.choices.businessDays = true;
    request.choices.businessRules = rules();
    const PictureSource source{page::PageModelOf(request),
                               QStringLiteral("2024年5月.htm"),
                               {true, request.choices.businessRules},
                               {2024y / May, 1}};
    int preset = -1;
    for (std::size_t i = 0; i < kPicturePresets.size(); ++i) {
      if (QSize(kPicturePresets[i].width, kPicturePresets[i].height) == size) {
        preset = static_cast<int>(i);
      }
    }
    const QByteArray bytes = PictureFileOf(source, {preset, size.width(), title});
    page::SavePageFile(std::filesystem::path(path.toStdU16String()),
                       std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  };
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
        WrittenCase{{"PictureShopInstagram"},
                    "shop-instagram.png",
                    Sameness::kPicture,
                    Picture(sample::ShopRules, {1080, 1350})},
        WrittenCase{{"PictureClinicLineWithTitle"},
                    "clinic-line.png",
                    Sameness::kPicture,
                    Picture(sample::ClinicExampleRules, {1040, 1040},
                            QStringLiteral("さくらクリニック 休診日のお知らせ"))},
        WrittenCase{{"PictureShopLinkCard"},
                    "shop-card.png",
                    Sameness::kPicture,
                    Picture(sample::ShopRules, {1200, 630})}),
    CaseName());

}  // namespace
