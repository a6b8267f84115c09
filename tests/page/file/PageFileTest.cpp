// The page writer's behaviour on every system.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "FolderFixture.h"
#include "JapaneseNames.h"
#include "page/file/InOutError.h"
#include "page/file/NameLength.h"
#include "page/file/PageFile.h"
#include "page/file/TemporaryName.h"

namespace {

namespace fs = std::filesystem;

// The second write is shorter than the first, so a writer that kept the old tail would read back
// "newe\r\n". The single entry at the end shows that no temporary file stays beside the page.
TEST_F(PageFileTest, NewAndReplacedPagesGetTheBytesAndLeaveNothingElse) {
  const fs::path target = folder_ / "page.htm";
  page::WritePageFile(target, "line\r\n");
  EXPECT_EQ(ReadFile(target), "line\r\n");
  page::WritePageFile(target, "new");
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(PageFileTest, LongJapaneseNameIsWritten) {
  // In UTF-8 this name is 70 bytes, 22 characters of three bytes and ".htm". That is more than a
  // temporary name keeps of it, so both the creating and the replacing save have to shorten it.
  const fs::path target = folder_ / fs::path(u8"二〇二四年五月のカレンダー書き出し見本ページ.htm");
  page::WritePageFile(target, "old");
  page::WritePageFile(target, "new");
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(EntryCount(), 1u);
}

class JapaneseNameTest : public PageFileTest, public testing::WithParamInterface<JapaneseName> {};

// Under Wine the test command runs this under code page 932 and again under 1252.
TEST_P(JapaneseNameTest, PageIsWrittenAndReplacedUnderItsOwnName) {
  // create_directories makes each missing level, so a case may name a nested folder;
  // make_preferred first gives it the system's own separators.
  const fs::path folder = folder_ / fs::path(GetParam().folder).make_preferred();
  fs::create_directories(folder);
  const fs::path target = folder / fs::path(GetParam().page);
  page::WritePageFile(target, "old and longer");
  page::WritePageFile(target, "new");
  EXPECT_EQ(ReadFile(target), "new");
  // The names' UTF-8 bytes (GoogleTest as Debian builds it cannot print a u8string).
  const auto bytes = [](const std::u8string& name) {
    // Viewing char8_t data through a char pointer is allowed and changes no byte, so names compare
    // equal exactly when their UTF-8 is equal.
    return std::string(reinterpret_cast<const char*>(name.data()), name.size());
  };
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(bytes(entry.path().filename().u8string()));
  }
  // Comparing the whole listing catches a page stored under a garbled name as well as a leftover
  // file. Reading the page back through the same path would show neither.
  EXPECT_EQ(names, std::vector<std::string>{bytes(GetParam().page)});
}

INSTANTIATE_TEST_SUITE_P(Names, JapaneseNameTest, testing::ValuesIn(kJapaneseNames), CaseName());

struct FaultCase : NamedCase {
  // A function rather than a path, because the test's folder is only known once the fixture
  // exists. It may also put files in the folder that the fault needs.
  std::function<fs::path(const fs::path& folder)> target;
  std::string message;
};

class PageFileFaultTest : public PageFileTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(PageFileFaultTest, ReportsTheOperatingSystemError) {
  const fs::path target = GetParam().target(folder_);
  EXPECT_EQ(WriteError(target, std::string(8192, 'x')), GetParam().message);
}

// /dev/full can be opened, but writes to it fail with ENOSPC. The letters in the long names take
// one byte each, so 300 and 256 are byte counts, and 256 is the first length over the limit.
INSTANTIATE_TEST_SUITE_P(
    Faults, PageFileFaultTest,
    testing::Values(
        FaultCase{{"MissingFolder"},
                  [](const fs::path& f) { return f / "gone" / "page.htm"; },
                  kPathNotFound},
        FaultCase{{"FileUsedAsFolder"},
                  [](const fs::path& f) {
                    // A plain file stands where a folder is needed. Linux reports this as ENOTDIR,
                    // not ENOENT, yet the user gets the same message as for a missing folder.
                    MakeFile(f / "plain", "", fs::perms(0644));
                    return f / "plain" / "page.htm";
                  },
                  kPathNotFound},
#ifdef __linux__
        FaultCase{{"FullDisk"}, [](const fs::path&) { return fs::path("/dev/full"); }, kDiskFull},
#endif
#ifndef _WIN32  // Windows answers as its long-path setting has it
        FaultCase{{"NameTooLong"},
                  [](const fs::path& f) { return f / std::string(300, 'n'); },
                  "ﾌｧｲﾙ名が長すぎます (300 ﾊﾞｲﾄ、最大 255 ﾊﾞｲﾄ)"},
        FaultCase{{"FolderNameTooLong"},
                  [](const fs::path& f) { return f / std::string(256, 'd') / "page.htm"; },
                  "ﾌｫﾙﾀﾞ名が長すぎます (256 ﾊﾞｲﾄ、最大 255 ﾊﾞｲﾄ)"},
#endif
        FaultCase{{"DirectoryAsTarget"},
                  [](const fs::path& f) {
                    fs::create_directory(f / "sub.htm");
                    return f / "sub.htm";
                  },
                  kAccessDenied}),
    CaseName());

// Renaming a new file over the target would leave the other name on the old content. Reading
// through that other name therefore proves that the shared file itself was rewritten, and cut from
// 23 bytes to 3.
TEST_F(PageFileTest, HardLinkedPageIsRewrittenForEveryName) {
  const fs::path target = folder_ / "page.htm";
  const fs::path otherName = folder_ / "copy.htm";
  MakeFile(target, "the old and longer page", fs::perms(0644));
  fs::create_hard_link(target, otherName);
  page::WritePageFile(target, "new");
  EXPECT_EQ(ReadFile(otherName), "new");
#ifndef _WIN32  // Windows' C run-time counts one link for every file
  // Two links mean both names still belong to one file; the two entries counted below are these
  // names and no temporary file.
  EXPECT_EQ(fs::hard_link_count(target), 2u);
#endif
  EXPECT_EQ(EntryCount(), 2u);
}

#ifdef _WIN32
// InOutError takes the system's own error number, so the same fault needs a different code on each
// system.
constexpr int kDiskFullCode = 112;  // ERROR_DISK_FULL
#else
constexpr int kDiskFullCode = ENOSPC;
#endif

struct LateMessageCase : NamedCase {
  // Each case holds a recipe for its error, which the test body runs; the named constructors of
  // InOutError are thus called inside the test that checks them.
  std::function<page::InOutError()> make;
  std::string message;
  // Here written means that the new page is in place despite the error, and mayBeTorn that old and
  // new content may be mixed. No case sets both, and an empty file left behind sets neither.
  bool written, mayBeTorn;
};

class LateMessageTest : public testing::TestWithParam<LateMessageCase> {};

// A failure part-way through a rewrite in place still names its cause first, and
// then what it means for the page; the flags tell the window the same.
TEST_P(LateMessageTest, SaysWhatTheFailureLeftOfThePage) {
  const page::InOutError error = GetParam().make();
  EXPECT_EQ(error.what(), GetParam().message);
  EXPECT_EQ(error.ErrorCode(), kDiskFullCode);
  EXPECT_EQ(error.PageWritten(), GetParam().written);
  EXPECT_EQ(error.PageMayBeTorn(), GetParam().mayBeTorn);
}

// Torn and EmptyFileLeft start with the disk-full text and add the consequence. Unconfirmed starts
// with the page having been written and gives the bare code instead, 28 on Linux and 112 on
// Windows.
INSTANTIATE_TEST_SUITE_P(
    Messages, LateMessageTest,
    testing::Values(
        LateMessageCase{{"TornOnAFullDisk"},
                        [] { return page::InOutError::Torn(kDiskFullCode); },
                        kDiskFull +
                            "。ﾍﾟｰｼﾞを書き換える途中だったので、ﾍﾟｰｼﾞが壊れているかもしれません。"
                            "もう一度書き出してください",
                        false,
                        true},
        LateMessageCase{{"EmptyFileLeft"},
                        [] { return page::InOutError::EmptyFileLeft(kDiskFullCode, "5月.htm"); },
                        kDiskFull + "。空のﾌｧｲﾙ「5月.htm」が残っています",
                        false,
                        false},
        LateMessageCase{{"Unconfirmed"},
                        [] { return page::InOutError::Unconfirmed(kDiskFullCode); },
                        "ﾍﾟｰｼﾞは書き出しましたが、ﾃﾞｨｽｸが書き込みを確認しませんでした (" +
                            std::to_string(kDiskFullCode) + ")",
                        true,
                        false}),
    CaseName());

// ---- the page named in every message after a save ----

std::string Shown(fs::path path) {
  // The path is taken by value because make_preferred changes it in place. On Windows a "/" in it
  // becomes "\", the form the message is expected to show; copying char8_t to char keeps the UTF-8
  // bytes.
  const std::u8string name = path.make_preferred().u8string();
  return std::string(name.begin(), name.end());
}

struct NamedFaultCase : NamedCase {
  std::function<fs::path(const fs::path& folder)> target;
  std::string cause;  // the system's message, after the page's name
};

class SavedPageFaultTest : public PageFileTest,
                           public testing::WithParamInterface<NamedFaultCase> {};

TEST_P(SavedPageFaultTest, MessageNamesThePageBeforeTheCause) {
  const fs::path target = GetParam().target(folder_);
  // SavePageFile has to throw InOutError. Returning normally reaches ADD_FAILURE, and an exception
  // of another type leaves the handler unused and is reported by GoogleTest.
  try {
    page::SavePageFile(target, "page");
    ADD_FAILURE() << "written";
  } catch (const page::InOutError& error) {
    // The whole text is compared, so the page's full path must come first and the cause must
    // follow unchanged.
    EXPECT_EQ(error.what(), "「" + Shown(target) + "」を書き出せませんでした。" + GetParam().cause);
    EXPECT_FALSE(error.PageWritten());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SavedPageFaultTest,
    testing::Values(NamedFaultCase{{"MissingFolder"},
                                   [](const fs::path& f) { return f / "gone" / "5月.htm"; },
                                   kPathNotFound},
#ifdef __linux__
                    NamedFaultCase{{"FullDisk"},
                                   [](const fs::path&) { return fs::path("/dev/full"); },
                                   kDiskFull},
#endif
#ifndef _WIN32
                    NamedFaultCase{{"NameTooLong"},
                                   [](const fs::path& f) { return f / std::string(300, 'n'); },
                                   "ﾌｧｲﾙ名が長すぎます (300 ﾊﾞｲﾄ、最大 255 ﾊﾞｲﾄ)"},
#endif
                    NamedFaultCase{{"DirectoryAsTarget"},
                                   [](const fs::path& f) {
                                     fs::create_directory(f / "sub.htm");
                                     return f / "sub.htm";
                                   },
                                   kAccessDenied}),
    CaseName());

struct ForPageCase : NamedCase {
  std::function<page::InOutError()> make;
  std::string message;
};

class ForPageTest : public testing::TestWithParam<ForPageCase> {};

// A page written all the same is named as the one written; the flags stay.
TEST_P(ForPageTest, NamesThePageAndKeepsWhatTheFailureLeft) {
  // ForPage returns a new error and leaves the cause as it was, so the two can be compared
  // afterwards.
  const page::InOutError cause = GetParam().make();
  const page::InOutError named = cause.ForPage("/site/5月.htm");
  EXPECT_EQ(named.what(), GetParam().message);
  EXPECT_EQ(named.ErrorCode(), cause.ErrorCode());
  EXPECT_EQ(named.PageWritten(), cause.PageWritten());
  EXPECT_EQ(named.PageMayBeTorn(), cause.PageMayBeTorn());
}

// Unconfirmed and LeftBehind open by saying that the page was written, Torn and a plain code by
// saying that it was not. Code 17 means different things on different systems, so its text is
// taken from MessageFor instead of being spelled out.
INSTANTIATE_TEST_SUITE_P(
    Messages, ForPageTest,
    testing::Values(
        ForPageCase{{"Unconfirmed"},
                    [] { return page::InOutError::Unconfirmed(kDiskFullCode); },
                    "「/site/5月.htm」は書き出しましたが、ﾃﾞｨｽｸが書き込みを確認しませんでした (" +
                        std::to_string(kDiskFullCode) + ")"},
        ForPageCase{{"TemporaryFileLeftBehind"},
                    [] { return page::InOutError::LeftBehind(kDiskFullCode, ".5月.x.tmp"); },
                    "「/site/5月.htm」は書き出しましたが、一時ﾌｧｲﾙ「.5月.x.tmp」を削除できません"
                    "でした (" +
                        std::to_string(kDiskFullCode) + ")"},
        ForPageCase{{"Torn"},
                    [] { return page::InOutError::Torn(kDiskFullCode); },
                    "「/site/5月.htm」を書き出せませんでした。" + kDiskFull +
                        "。ﾍﾟｰｼﾞを書き換える途中だったので、ﾍﾟｰｼﾞが壊れているかもしれません。"
                        "もう一度書き出してください"},
        ForPageCase{
            {"OtherCode"},
            [] { return page::InOutError(17); },
            "「/site/5月.htm」を書き出せませんでした。" + page::InOutError::MessageFor(17)}),
    CaseName());

// ---- names too long ----

#ifdef _WIN32
#define SORVANE_UNIT "文字"
#else
// A macro, because the compiler joins neighbouring string literals, which it could not do with a
// constant. Lengths are counted in bytes here and in characters on Windows.
#define SORVANE_UNIT "ﾊﾞｲﾄ"
#endif

struct TooLongCase : NamedCase {
  fs::path path;
  std::string message;
};

class TooLongMessageTest : public testing::TestWithParam<TooLongCase> {};

// With a name limit of 8 and a path limit of 30, in the system's own unit.
TEST_P(TooLongMessageTest, SaysWhichPartAndTheLimit) {
  const page::NameLimits limits{8, 30};
  EXPECT_EQ(page::TooLongMessage(page::FindTooLongPart(GetParam().path, limits)),
            GetParam().message);
}

// The whole path case has 6 characters for "/pages", 16 for eight one-letter folders and 9 for
// "/2024.htm", 31 in all, while its 8-character file name just fits. The 40-letter name breaks
// both limits, and the name is the one reported. With nothing too long the message falls back to a
// general one.
INSTANTIATE_TEST_SUITE_P(
    Parts, TooLongMessageTest,
    testing::Values(
        TooLongCase{{"FileName"},
                    fs::path("/pages") / "calendar.htm",
                    "ﾌｧｲﾙ名が長すぎます (12 " SORVANE_UNIT "、最大 8 " SORVANE_UNIT ")"},
        TooLongCase{{"FolderOnTheWay"},
                    fs::path("/pages") / "calendars" / "may.htm",
                    "ﾌｫﾙﾀﾞ名が長すぎます (9 " SORVANE_UNIT "、最大 8 " SORVANE_UNIT ")"},
        TooLongCase{{"WholePath"},
                    fs::path("/pages") / "a" / "b" / "c" / "d" / "e" / "f" / "g" / "h" / "2024.htm",
                    "ﾊﾟｽが長すぎます (31 " SORVANE_UNIT "、最大 30 " SORVANE_UNIT ")"},
        TooLongCase{{"FileNameBeforeThePath"},
                    fs::path("/pages") / std::string(40, 'n'),
                    "ﾌｧｲﾙ名が長すぎます (40 " SORVANE_UNIT "、最大 8 " SORVANE_UNIT ")"},
        TooLongCase{
            {"NothingOverTheLimits"}, fs::path("/pages") / "may.htm", "ﾌｧｲﾙ名かﾊﾟｽが長すぎます"}),
    CaseName());

TEST(NameLimitsTest, AreTheSystemsWhereThePageGoes) {
  // The test does not create the folder "gone", so the limits must be found for a page whose
  // folder is missing.
  const page::NameLimits limits = page::NameLimitsFor(fs::temp_directory_path() / "gone" / "p.htm");
  EXPECT_EQ(limits.name, 255u) << "every file system the tests run on takes 255";
  EXPECT_GT(limits.path, limits.name);
}

TEST(TemporaryNameTest, StemsAreShortValidUtf8) {
  const std::string japanese = "カレンダーの書き出し二〇二四年五月分の見本.htm";  // 25 characters
  const std::string stem = page::TemporaryStem(japanese);
  EXPECT_LE(stem.size(), page::kMaxStemBytes);
  // Ten characters of three bytes make 30 bytes. The cut falls between characters, never inside
  // one, or the stem would not be valid UTF-8.
  EXPECT_EQ(stem, japanese.substr(0, 30)) << "cut after the tenth character";
  EXPECT_EQ(page::TemporaryStem("page.htm"), "page.htm");
  // The literal is split because "c" and "d" are hexadecimal digits and would otherwise be read as
  // part of the \xFF escape.
  EXPECT_EQ(page::TemporaryStem("ab\xFF"
                                "cd"),
            "ab")
      << "stops before a byte that is not UTF-8";
  // These are two bytes of a three-byte character, so nothing valid is left and the stem falls
  // back to "page".
  EXPECT_EQ(page::TemporaryStem("\xE3\x81"), "page");
  // The name made here must be recognised again. Each of the next three differs in one point: text
  // after ".tmp", a "g" among the hexadecimal digits, and another page's stem.
  EXPECT_TRUE(page::IsTemporaryName(page::TemporaryName("page.htm", 0xdeadbeef), "page.htm"));
  EXPECT_FALSE(page::IsTemporaryName(".page.htm.deadbeef.tmp.bak", "page.htm"));
  EXPECT_FALSE(page::IsTemporaryName(".page.htm.deadbeeg.tmp", "page.htm"));
  EXPECT_FALSE(page::IsTemporaryName(".page.html.deadbeef.tmp", "page.htm"));
}

}  // namespace
