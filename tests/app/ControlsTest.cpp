// The window's plain rules, tested without a window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <vector>

#include "CaseName.h"
#include "TestPalettes.h"
#include "controls/AccessKeyCaption.h"
#include "controls/ElidedFileName.h"
#include "controls/ShiftJisLengthValidator.h"
#include "controls/SingleLineValidator.h"
#include "dialogs/ErrorBox.h"
#include "look/CalendarColours.h"
#include "look/Contrast.h"
#include "runtime/RunTime.h"
#include "runtime/WeekdayNames.h"

namespace {

// Both texts are UTF-8; equal texts mean that no full stop is added.
struct TextCase : NamedCase {
  const char* message;
  const char* shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterCharactersSortingAfterItButNotAfterASentenceEnd) {
  EXPECT_EQ(ErrorBox::Text(QString::fromUtf8(GetParam().message)),
            QString::fromUtf8(GetParam().shown));
}

// The last character decides, by its code against that of the full stop, 0x2E. The closing
// parenthesis (0x29), the exclamation mark (0x21) and the space (0x20) lie below it and add
// nothing, while the slash (0x2F) is just above and gets one. Question marks and the Japanese
// sentence marks lie above it as well but are exempt.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    testing::Values(
        TextCase{{"JapaneseEnding"}, "ﾊﾟｽが見つかりません", "ﾊﾟｽが見つかりません."},
        TextCase{{"DigitOrParenthesis"}, "I/O ｴﾗｰ (28)", "I/O ｴﾗｰ (28)"},
        TextCase{{"Letter"}, "abc", "abc."}, TextCase{{"AlreadyAFullStop"}, "done.", "done."},
        TextCase{{"ExclamationSortsBefore"}, "stop!", "stop!"},
        TextCase{{"TrailingSpace"}, "text ", "text "}, TextCase{{"SlashSortsAfter"}, "a/", "a/."},
        TextCase{{"Empty"}, "", ""},
        // Marks that end a sentence themselves take no period.
        TextCase{{"JapaneseFullStop"}, "ﾍﾟｰｼﾞを書き出せません。", "ﾍﾟｰｼﾞを書き出せません。"},
        TextCase{{"FullWidthExclamation"}, "書けません！", "書けません！"},
        TextCase{{"FullWidthQuestion"}, "上書きしますか？", "上書きしますか？"},
        TextCase{{"HalfWidthJapaneseFullStop"}, "ﾃﾞｨｽｸがいっぱいです｡", "ﾃﾞｨｽｸがいっぱいです｡"},
        TextCase{{"HalfWidthQuestion"}, "ok?", "ok?"},
        TextCase{{"JapaneseCommaTakesOne"}, "途中で、", "途中で、."}),
    CaseName());

struct ElisionCase : NamedCase {
  const char* fileName;
  int widthInCharacters;  // of the font's average width
  const char* kept;       // the end the shown name keeps whole: "" when it is shown whole
};

class ElidedFileNameTest : public testing::TestWithParam<ElisionCase> {};

TEST_P(ElidedFileNameTest, CutsTheStemInTheMiddleAndKeepsTheExtension) {
  const QFontMetrics metrics(QApplication::font());
  const QString name = QString::fromUtf8(GetParam().fileName);
  // Measured in average characters of the current font, so the cases do not depend on which font
  // the platform supplies.
  const int width = metrics.averageCharWidth() * GetParam().widthInCharacters;
  const QString shown = ElidedFileName(name, metrics, width);
  // Holds for every case, including names shown whole; a result exactly as wide as the room is
  // allowed.
  EXPECT_LE(metrics.horizontalAdvance(shown), width) << shown.toStdString();
  const QString kept = QString::fromUtf8(GetParam().kept);
  if (kept.isEmpty()) {
    EXPECT_EQ(shown, name);
    return;
  }
  // U+2026, the ellipsis, marks the cut. What stands before it must be a beginning of the real
  // name and what stands after it an end of that name, so no character may be invented or
  // reordered.
  const qsizetype cut = shown.indexOf(QChar(0x2026));
  // indexOf gives -1 without an ellipsis and 0 when it comes first, so this one check rejects both
  // a missing cut and a name that lost its whole beginning.
  ASSERT_GT(cut, 0) << "cut after its first characters: " << shown.toStdString();
  EXPECT_TRUE(name.startsWith(shown.left(cut))) << shown.toStdString();
  EXPECT_TRUE(name.endsWith(shown.mid(cut + 1))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(kept)) << shown.toStdString();
  // At least one character of the stem has to show before the extension: with ".htm" kept, five or
  // more characters must follow the ellipsis.
  EXPECT_GT(shown.size() - cut - 1, kept.size()) << "more than the kept end shows";
}

// Where a name has no usable extension, `kept` is just its last letter, so the test asks for an
// ordinary cut in the middle with two or more characters after it. A dot at the very start does
// not begin an extension, and of several dots the last one counts.
INSTANTIATE_TEST_SUITE_P(
    Names, ElidedFileNameTest,
    testing::Values(
        ElisionCase{{"FitsWhole"}, "5月.htm", 20, ""},
        ElisionCase{
            {"JapaneseStem"}, "2024年5月の東京本社と大阪支社と名古屋支社の営業日.htm", 24, ".htm"},
        ElisionCase{{"LastDotIsTheExtension"}, "calendar.2024.may.business-days.html", 20, ".html"},
        ElisionCase{{"LeadingDotIsNoExtension"}, ".a-long-hidden-name-without-extension", 16, "n"},
        ElisionCase{{"NoExtension"}, "a-long-name-without-any-extension-at-all", 16, "l"},
        // The extension alone would fill the room: the whole name is cut instead.
        ElisionCase{{"ExtensionLongerThanTheRoom"}, "page.averyveryverylongextension", 10, "n"}),
    CaseName());

struct CaptionCase : NamedCase {
  const char* caption;
  char key;
  int extraRoom;  // pixels beyond what the caption with its key needs
  const char* expected;
};

class AccessKeyCaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(AccessKeyCaptionTest, ShowsTheKeyOnlyWhereItFits) {
  const QFontMetrics metrics(QApplication::font());
  const QString caption = QString::fromUtf8(GetParam().caption);
  const QChar key = QLatin1Char(GetParam().key);
  // Measured without the ampersand, which only marks the access key and is not drawn. Counting it
  // would make the room look too small by its width.
  const int needed = metrics.horizontalAdvance(caption + QLatin1Char('(') + key + QLatin1Char(')'));
  EXPECT_EQ(AccessKeyCaption(caption, key, metrics, needed + GetParam().extraRoom),
            QString::fromUtf8(GetParam().expected));
}

// The limit is inclusive: with exactly the needed width the key is shown, and one pixel less drops
// the whole parenthesis. The caption itself comes back uncut even when there is no room at all.
INSTANTIATE_TEST_SUITE_P(
    Captions, AccessKeyCaptionTest,
    testing::Values(CaptionCase{{"RoomToSpare"}, "月", 'M', 10, "月(&M)"},
                    CaptionCase{{"JustEnough"}, "充填文字", 'J', 0, "充填文字(&J)"},
                    CaptionCase{{"OnePixelShort"}, "ボーダー", 'B', -1, "ボーダー"},
                    CaptionCase{{"NoRoomAtAll"}, "年", 'Y', -1000, "年"}),
    CaseName());

struct IntegerCase : NamedCase {
  const char* text;
  // Not read by the error tests, whose cases fill it with 0.
  int value;
};

class StrToIntTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(StrToIntTest, ReadsDecimalText) {
  EXPECT_EQ(StrToInt(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Numbers, StrToIntTest,
                         testing::Values(IntegerCase{{"Plain"}, "2024", 2024},
                                         IntegerCase{{"LeadingZeros"}, "0007", 7},
                                         IntegerCase{{"Zero"}, "0000", 0},
                                         IntegerCase{{"Negative"}, "-5", -5},
                                         IntegerCase{{"Plus"}, "+5", 5}),
                         CaseName());

class StrToIntErrorTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(StrToIntErrorTest, NamesTheTextThatIsNoInteger) {
  const QString text = QString::fromUtf8(GetParam().text);
  try {
    // Only the exception matters here; the cast discards the result explicitly.
    static_cast<void>(StrToInt(text));
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    // The message quotes the input unaltered, so a leading space stays visible and empty input
    // gives an empty pair of quotes.
    EXPECT_EQ(QString::fromUtf8(e.what()), "'" + text + "' は整数ではありません");
  }
}

// Reading is strict: one sign at most, then ASCII digits to the end, with no surrounding space.
// 99999999999 is made of digits but exceeds a 32-bit int (2147483647 at most), and it is reported
// with the same message instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, StrToIntErrorTest,
    testing::Values(IntegerCase{{"Empty"}, "", 0}, IntegerCase{{"Letters"}, "abc", 0},
                    IntegerCase{{"TrailingLetter"}, "12a", 0}, IntegerCase{{"Space"}, " 12", 0},
                    IntegerCase{{"FullWidthDigits"}, "１２", 0},
                    IntegerCase{{"TooLarge"}, "99999999999", 0}, IntegerCase{{"SignOnly"}, "-", 0},
                    IntegerCase{{"PlusThenMinus"}, "+-5", 0},
                    IntegerCase{{"MinusThenPlus"}, "-+5", 0}, IntegerCase{{"PlusOnly"}, "+", 0},
                    IntegerCase{{"TwoPluses"}, "++1", 0}),
    CaseName());

// The filter works on the key in place: a rejected character becomes the null character, an
// accepted one stays as it was. The loop runs through all 128 ASCII codes, so the neighbours of
// '0' and '9' are covered too.
TEST(NumericKeyTest, LetsThroughDigitsBackspaceAndCode16Only) {
  for (char16_t c = 0; c < 0x80; ++c) {
    QChar key(c);
    FilterNumericKey(key);
    const bool passes = c == 8 || c == 16 || (c >= u'0' && c <= u'9');
    EXPECT_EQ(key, passes ? QChar(c) : QChar(0)) << "code " << int(c);
  }
  // A digit by Unicode (U+FF11) but not an ASCII one: a filter built on QChar::isDigit would let
  // it through.
  QChar fullWidthOne(u'１');
  FilterNumericKey(fullWidthOne);
  EXPECT_TRUE(fullWidthOne.isNull());
}

// ASCII and half-width katakana take one byte each, full-width digits and kanji two: the two
// full-width digits give 4, the two half-width kana 2. Counting UTF-16 units would give 2 for
// both.
TEST(ShiftJisLengthTest, CountsBytesAsCodePage932Does) {
  EXPECT_EQ(ShiftJisLengthValidator::ByteLength(QStringLiteral("2024")), 4);
  EXPECT_EQ(ShiftJisLengthValidator::ByteLength(QStringLiteral("１２")), 4);
  EXPECT_EQ(ShiftJisLengthValidator::ByteLength(QStringLiteral("ｱｲ")), 2);
  EXPECT_EQ(ShiftJisLengthValidator::ByteLength(QStringLiteral("年")), 2);
}

struct CharacterLimitCase : NamedCase {
  // The text set before the insertion; it is subject to the limit as well.
  QString before;
  int selectFrom, selectLength;  // what the insertion replaces; from -1: the cursor at the end
  QString inserted, after;
};

class CharacterLimitTest : public testing::TestWithParam<CharacterLimitCase> {};

// A box of four characters: what is inserted beyond them is cut off, an emoji
// counts once and is never cut in half, and a full box takes nothing more.
TEST_P(CharacterLimitTest, KeepsWhatFitsInWholeCharacters) {
  const CharacterLimitCase& c = GetParam();
  QLineEdit box;
  // Installed before any text goes in, because setText has to be limited too: "abcdef" set whole
  // must come out as "abcd".
  box.setValidator(new SingleLineValidator(&box, &box, 4));
  box.setText(c.before);
  // Positions count UTF-16 units, of which an emoji takes two, so from 3 with length 2 selects the
  // single emoji after "abc". Length 0 selects nothing and only places the cursor.
  if (c.selectFrom >= 0) box.setSelection(c.selectFrom, c.selectLength);
  // insert replaces the selection, which frees its room first. That is why a full box still
  // accepts one emoji for another.
  box.insert(c.inserted);
  EXPECT_EQ(box.text().toStdString(), c.after.toStdString());
}

// Counting units instead of characters would break the emoji cases: "abc" leaves room for one
// character, and a limit of four units would keep only half of the emoji. A line break is applied
// before the limit, so "ab\ncdef" yields "ab" and not "abcd".
INSTANTIATE_TEST_SUITE_P(
    Edits, CharacterLimitTest,
    testing::Values(
        CharacterLimitCase{{"PasteCutToTheRoomLeft"}, "ab", -1, 0, "cdef", "abcd"},
        CharacterLimitCase{{"EmojiCountOnceEach"}, "", -1, 0, "😀😀😀😀😀", "😀😀😀😀"},
        CharacterLimitCase{{"NoEmojiCutInHalf"}, "abc", -1, 0, "😀😀", "abc😀"},
        CharacterLimitCase{{"FullBoxTakesNothingInTheMiddle"}, "abcd", 1, 0, "x", "abcd"},
        CharacterLimitCase{{"EmojiReplacedByAnotherInAFullBox"}, "abc😀", 3, 2, "😁", "abc😁"},
        CharacterLimitCase{{"LineBreakEndsThePasteFirst"}, "", -1, 0, "ab\ncdef", "ab"},
        CharacterLimitCase{{"TextSetWholeIsCut"}, "abcdef", -1, 0, "", "abcd"}),
    CaseName());

struct LocaleCase : NamedCase {
  QLocale locale;
  // UTF-8, starting with Sunday at index 0.
  std::array<const char*, 7> display;
};

class WeekdayNamesTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(WeekdayNamesTest, TakesTheLocalesShortNamesOrFallsBack) {
  const WeekdayNames names = WeekdayNames::FromLocale(GetParam().locale);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(names.Display()[i], QString::fromUtf8(GetParam().display[i])) << "day " << i;
    // Must hold after the fallback too: whatever the locale, there are bytes to write for each
    // weekday.
    EXPECT_FALSE(names.ShiftJis()[i].empty());
  }
}

// The UTF-8 forms are compared with the display names byte for byte, and the full names with their
// own QString form, so the two representations cannot drift apart.
TEST_P(WeekdayNamesTest, GivesThePageTheSameNamesInUtf8) {
  const WeekdayNames names = WeekdayNames::FromLocale(GetParam().locale);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(names.DisplayUtf8()[i], GetParam().display[i]) << "day " << i;
    EXPECT_EQ(QString::fromStdString(names.FullUtf8()[i]), names.Full()[i]) << "day " << i;
  }
}

// Shift_JIS has no codes for Hangul, so the Korean locale gets the English names for all seven
// days rather than names that would be lost in the page.
INSTANTIATE_TEST_SUITE_P(
    Locales, WeekdayNamesTest,
    testing::Values(LocaleCase{{"Japanese"},
                               QLocale(QLocale::Japanese),
                               {"日", "月", "火", "水", "木", "金", "土"}},
                    LocaleCase{{"English"},
                               QLocale(QLocale::English),
                               {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
                    LocaleCase{{"KoreanCannotBeWrittenInShiftJis"},
                               QLocale(QLocale::Korean),
                               {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}}),
    CaseName());

TEST(WeekdayNamesTest, JapaneseNamesAreShiftJisBytes) {
  const WeekdayNames names = WeekdayNames::FromLocale(QLocale(QLocale::Japanese));
  EXPECT_EQ(names.ShiftJis()[0], "\x93\xFA");  // 日
  EXPECT_EQ(names.ShiftJis()[6], "\x93\x79");  // 土
}

// ---- the calendar's colours ----

struct LegibleCase : NamedCase {
  const char* colour;
  // One or two entries: the test passes on elements 0 and 1 at most, and an empty list would be
  // read out of range.
  std::vector<const char*> backgrounds;
  double minimum;
  bool kept;  // already legible
};

class LegibleTest : public testing::TestWithParam<LegibleCase> {};

// Checks three things about the colour Legible returns: it reaches the minimum on every
// background, it keeps its hue, and it has moved no further from the original than it had to.
TEST_P(LegibleTest, ReachesTheMinimumKeepingTheHue) {
  const LegibleCase& c = GetParam();
  const QColor colour(c.colour);
  std::vector<QColor> backgrounds;
  for (const char* name : c.backgrounds) backgrounds.emplace_back(name);
  // Legible is called with a braced list, whose length is fixed where it is written, so each
  // number of backgrounds needs its own call.
  const QColor legible = backgrounds.size() == 1
                             ? Legible(colour, {backgrounds[0]}, c.minimum)
                             : Legible(colour, {backgrounds[0], backgrounds[1]}, c.minimum);
  for (const QColor& background : backgrounds) {
    EXPECT_GE(ContrastRatio(legible, background), c.minimum) << background.name().toStdString();
  }
  if (c.kept) {
    // Compared through rgb(), since QColor's own equality also looks at the colour model and would
    // tell an HSL colour from the same RGB one.
    EXPECT_EQ(legible.rgb(), colour.rgb());
  } else {
    EXPECT_NE(legible.rgb(), colour.rgb());
    // The hue runs from 0 to 1, so 0.02 is about 7 degrees, enough for rounding to 8-bit channels.
    // For greys Qt reports -1, so a grey has to remain grey.
    EXPECT_NEAR(legible.hslHueF(), colour.hslHueF(), 0.02) << legible.name().toStdString();
    // No more than needed: one step less would not reach the minimum.
    QColor closer = legible.toHsl();
    // Steps back towards the original: red lightened for a dark background is tried 0.02 darker, a
    // line darkened for white is tried 0.02 lighter.
    const double toward = colour.lightnessF() > legible.lightnessF() ? 0.02 : -0.02;
    closer.setHslF(closer.hslHueF(), closer.hslSaturationF(), closer.lightnessF() + toward);
    // 21 is the highest contrast there is, black on white, so the first background always replaces
    // it or equals it.
    double worst = 21;
    for (const QColor& background : backgrounds) {
      worst = std::min(worst, ContrastRatio(closer, background));
    }
    // It is enough that one background falls short, as the colour has to satisfy all of them at
    // once.
    EXPECT_LT(worst, c.minimum) << closer.name().toStdString();
  }
}

// #777777 is the awkward one: by the WCAG formula even white reaches only about 4.48 on it, short
// of 4.5, while black reaches about 4.69. The red can therefore only be darkened, though it is
// already the darker of the two.
INSTANTIATE_TEST_SUITE_P(
    Colours, LegibleTest,
    testing::Values(LegibleCase{{"RedOnWhiteKept"}, "#c00000", {"#ffffff"}, 4.5, true},
                    LegibleCase{{"RedOnDarkGetsLighter"}, "#c00000", {"#242424"}, 4.5, false},
                    LegibleCase{{"BlueOnDarkGetsLighter"}, "#0033cc", {"#242424"}, 4.5, false},
                    LegibleCase{{"VanishingGridLine"}, "#262626", {"#242424"}, 3.0, false},
                    LegibleCase{
                        {"PaleGridLineOnWhite"}, "#b8b8b8", {"#ffffff", "#efefef"}, 3.0, false},
                    LegibleCase{{"RedOnMidGrey"}, "#c00000", {"#777777"}, 4.5, false}),
    CaseName());

struct ColoursCase : NamedCase {
  // A function rather than a palette, so that the palette is built inside the running test and not
  // while the cases are being listed.
  QPalette (*palette)();
};

class CalendarColoursTest : public testing::TestWithParam<ColoursCase> {};

// Each ink is measured against the background it is drawn on, day cells and headings separately.
// The grid line touches both, so it has to stand out from both, by the lower minimum for lines.
TEST_P(CalendarColoursTest, EveryTextAndLineReadsOnItsCell) {
  const CalendarColours c = CalendarColours::From(GetParam().palette());
  for (const QColor& ink : {c.text, c.sunday, c.saturday}) {
    EXPECT_GE(ContrastRatio(ink, c.cell), kMinimumContrast) << ink.name().toStdString();
  }
  for (const QColor& ink : {c.headingText, c.headingSunday, c.headingSaturday}) {
    EXPECT_GE(ContrastRatio(ink, c.heading), kMinimumContrast) << ink.name().toStdString();
  }
  EXPECT_GE(ContrastRatio(c.line, c.cell), kMinimumLineContrast);
  EXPECT_GE(ContrastRatio(c.line, c.heading), kMinimumLineContrast);
  EXPECT_GE(ContrastRatio(c.selection.text, c.selection.background), kMinimumContrast);
  // Red stays red and blue blue.
  for (const QColor& red : {c.sunday, c.headingSunday}) {
    // Lightening a colour towards white brings its channels together. The margin of 64 out of 255
    // makes sure that what is left still reads as red and not as a pale grey; the blue is checked
    // the same way below.
    EXPECT_GT(red.red(), red.green() + 64) << red.name().toStdString();
  }
  for (const QColor& blue : {c.saturday, c.headingSaturday}) {
    EXPECT_GT(blue.blue(), blue.red() + 64) << blue.name().toStdString();
  }
}

// The second argument marks a holiday and the third a heading. A holiday outranks the weekday, so
// a Saturday that is a holiday is red and not blue.
TEST_P(CalendarColoursTest, HolidaysAndSundaysShareTheRedWhateverTheWeekday) {
  using namespace std::chrono;
  const CalendarColours c = CalendarColours::From(GetParam().palette());
  EXPECT_EQ(c.TextFor(Sunday, false, false), c.sunday);
  EXPECT_EQ(c.TextFor(Saturday, true, false), c.sunday);
  EXPECT_EQ(c.TextFor(Wednesday, true, false), c.sunday);
  EXPECT_EQ(c.TextFor(Saturday, false, false), c.saturday);
  EXPECT_EQ(c.TextFor(Monday, false, false), c.text);
  EXPECT_EQ(c.TextFor(Sunday, false, true), c.headingSunday);
  EXPECT_EQ(c.TextFor(Saturday, false, true), c.headingSaturday);
  EXPECT_EQ(c.TextFor(Friday, false, true), c.headingText);
}

INSTANTIATE_TEST_SUITE_P(Palettes, CalendarColoursTest,
                         testing::Values(ColoursCase{{"Light"}, LightPalette},
                                         ColoursCase{{"Dark"}, DarkPalette}),
                         CaseName());

// Both colours already have enough contrast on the light cells, so the adjustment must return them
// exactly, not merely something close.
TEST(CalendarColoursTest, LightPaletteKeepsThePagesRedAndBlue) {
  const CalendarColours c = CalendarColours::From(LightPalette());
  EXPECT_EQ(c.sunday.rgb(), QColor("#c00000").rgb());
  EXPECT_EQ(c.saturday.rgb(), QColor("#0033cc").rgb());
}

}  // namespace
