// The picture's PNG file (files/PictureFile) read back by 開く (files/OpenedPage):
// a picture this program wrote gives the rules it was drawn with and carries
// the month's notice text as its description; a PNG without the rules, or a
// damaged one, is refused naming the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <string>

#include "CaseName.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "drawing/PagePicture.h"
#include "files/OpenedPage.h"
#include "files/PictureFile.h"
#include "koyomi/BusinessDays.h"
#include "page/PageModel.h"
#include "page/PageReader.h"
#include "page/RulesComment.h"
#include "page/notice/NoticeText.h"

namespace {

using namespace std::chrono;

// The shop's rules with the characters the comment escapes in a period's name.
koyomi::BusinessRules EscapedRules() {
  koyomi::BusinessRules rules = sample::ShopRules();
  // The ends carry no year, so the period belongs to no single year. The name holds a hyphen, an
  // ampersand and angle brackets, which would otherwise clash with the markup of the comment that
  // carries it.
  rules.periods.push_back({August / 13, August / 16, "夏季休業-A&B<1>"});
  return rules;
}

// A year-end closure of its own and every kind of single day, in a museum's words.
koyomi::BusinessRules MuseumRules() {
  koyomi::BusinessRules rules;
  // The index counts from Sunday as 0, so Monday sets element 1.
  rules.closedWeekdays[Monday.c_encoding()] = true;
  // The period runs over the new year: its start, 28 December, sorts after its end, 4 January.
  // Code that expects the start to come first would lose it.
  rules.periods = {{December / 28, January / 4, "年末年始休館"}};
  rules.singleDays[2024y / May / 7] = {koyomi::SingleDayKind::kClosed, "展示替え"};
  // 6 May 2024 is a Monday, so this opening falls on the weekday closed above.
  rules.singleDays[2024y / May / 6] = {koyomi::SingleDayKind::kOpen, "特別開館"};
  // The empty name checks that a single day without words of its own also survives the round trip.
  rules.singleDays[2024y / May / 18] = {koyomi::SingleDayKind::kMorningClosed, ""};
  rules.words = koyomi::PresetWords(koyomi::WordsPreset::kMuseum);
  return rules;
}

// The rules are held as a function, which the test calls when it runs. In the tables below the
// inner braces fill the NamedCase base.
struct RulesCase : NamedCase {
  std::function<koyomi::BusinessRules()> rules;
  int months;
};

// A folder of the test's own for the pictures.
class PictureFolder : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  // Returns the full path of the written file. The QFile closes as it goes out of scope, so the
  // bytes are on disk before the caller opens the path. The check is an EXPECT because gtest's
  // ASSERT macros need a function returning void.
  QString Write(const QString& name, const QByteArray& bytes) const {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QTemporaryDir folder_;
};

// PictureFolder already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PictureFileTest : public PictureFolder, public testing::WithParamInterface<RulesCase> {};

TEST_P(PictureFileTest, OpenReadsTheRulesBackAndTheDescriptionIsTheNotice) {
  const koyomi::BusinessRules rules = GetParam().rules();
  page::PageRequest request = sample::May2024();
  request.choices.businessDays = true;
  request.choices.businessRules = rules;
  request.choices.monthCount = GetParam().months;
  // The first month must be the one sample::May2024 asks for, or the notice would describe other
  // months than the picture shows.
  const page::ShownMonths months{2024y / May, GetParam().months};
  const std::string notice = page::NoticeText(rules, months, rules.words);
  const QByteArray bytes = PictureBytes(
      DrawPicture(page::PageModelOf(request), {1080, 1350}, QStringLiteral("お知らせ")),
      page::WriteRulesComment(rules, page::PageForm::kHtml5), notice);

  EXPECT_EQ(PictureText(bytes, kPictureDescriptionKey), notice);
  const QImage read = QImage::fromData(bytes, "png");
  EXPECT_EQ(read.size(), QSize(1080, 1350));
  const OpenedFile opened = OpenPageFile(Write(QStringLiteral("5月.png"), bytes), sample::kDayNames,
                                         sample::kFullDayNames);
  EXPECT_FALSE(opened.page.has_value()) << "a picture gives no page's settings";
  // The rules come back in normal form, so they are compared with the normalized rules and not
  // with the rules as the case built them.
  EXPECT_EQ(opened.rules, koyomi::Normalized(rules));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PictureFileTest,
    testing::Values(RulesCase{{"Shop"}, sample::ShopRules, 1},
                    RulesCase{{"ClinicHalfDaysAndOwnColour"}, sample::ClinicRules, 1},
                    RulesCase{{"EscapedNamesThreeMonths"}, EscapedRules, 3},
                    RulesCase{{"MuseumEveryKindOfDay"}, MuseumRules, 1}),
    CaseName());

// A picture larger than any page is read whole: its rules come after 1 MiB of noise.
TEST_F(PictureFolder, APictureLargerThanAnyPageIsRead) {
  // Random pixels hardly compress, so the PNG stays large where a flat picture would shrink to
  // little. The fixed seed gives the same picture on every run.
  QImage noise(1024, 1024, QImage::Format_RGB32);
  QRandomGenerator random(37);
  for (int y = 0; y < noise.height(); ++y) {
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate());
  }
  const QByteArray bytes =
      PictureBytes(noise, page::WriteRulesComment(sample::ShopRules(), page::PageForm::kHtml5), {});
  // Guards the test's premise: if the page limit outgrew this picture, the read below would prove
  // nothing about large files.
  ASSERT_GT(static_cast<std::size_t>(bytes.size()), page::kLargestPage);
  const OpenedFile opened = OpenPageFile(Write(QStringLiteral("large.png"), bytes),
                                         sample::kDayNames, sample::kFullDayNames);
  EXPECT_EQ(opened.rules, koyomi::Normalized(sample::ShopRules()));
}

struct RefusedCase : NamedCase {
  std::function<QByteArray()> bytes;
  const char* why;  // what the message says after the file's name
};

class RefusedPictureTest : public PictureFolder, public testing::WithParamInterface<RefusedCase> {};

// A sound picture, so that a refusal comes from its texts and not its pixels. A new QImage is
// uninitialized, hence the fill.
QImage Small() {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TEST_P(RefusedPictureTest, NamesTheFile) {
  const QString path = Write(QStringLiteral("picture.png"), GetParam().bytes());
  try {
    (void)OpenPageFile(path, sample::kDayNames, sample::kFullDayNames);
    // Reached only when the file is opened without an exception.
    ADD_FAILURE() << "read";
  } catch (const page::PageReadError& error) {
    // Only the start of the message is compared, so a case may give just the beginning of the
    // reason, as DamagedRules does.
    const QString expected =
        "「" + QDir::toNativeSeparators(path) + "」" + QString::fromUtf8(GetParam().why);
    EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(expected)) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, RefusedPictureTest,
    testing::Values(RefusedCase{{"WithoutTheRules"},
                                [] { return PictureBytes(Small(), {}, "5月の休業日"); },
                                "は営業日の規則を持たない画像です。"},
                    RefusedCase{{"AnotherTextChunk"},
                                [] {
                                  // The picture does carry a text, but under another key, so
                                  // having some text must not pass for having rules.
                                  QImage image = Small();
                                  image.setText(QStringLiteral("Software"),
                                                QStringLiteral("paint"));
                                  return PictureBytes(image, {}, {});
                                },
                                "は営業日の規則を持たない画像です。"},
                    RefusedCase{{"DamagedRules"},
                                [] {
                                  // Here a comment is present but unreadable, which must give a
                                  // different message from a picture that has none.
                                  return PictureBytes(
                                      Small(), "<!-- makesorvane 営業日 1\r\nx: 1\r\n-->\r\n", {});
                                },
                                "の営業日の注記を読めません"},
                    RefusedCase{{"OnlyTheSignature"},
                                [] { return QByteArray("\x89PNG\r\n\x1a\n", 8); },
                                "は PNG 画像として読めません。"}),
    CaseName());

}  // namespace
