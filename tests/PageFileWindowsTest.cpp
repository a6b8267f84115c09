// The page writer on Windows: read-only pages, pages other programs hold open,
// kept attributes, leftovers of killed saves, and Windows' error codes.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CaseName.h"
#include "FolderFixture.h"
#include "page/InOutError.h"
#include "page/PageFile.h"
#include "page/TemporaryName.h"

namespace {

namespace fs = std::filesystem;

class PageFileWindowsTest : public FolderFixture {};

TEST_F(PageFileWindowsTest, ReadOnlyPageIsNotReplaced) {
  const fs::path target = folder_ / "page.htm";
  // Without any write bit the file gets Windows' read-only attribute.
  MakeFile(target, "keep me", fs::perms(0444));
  EXPECT_EQ(WriteError(target, "x"), kAccessDenied);
  EXPECT_EQ(ReadFile(target), "keep me");
  // Made writable again so that the attribute cannot hinder the fixture's removal of the folder,
  // which ignores errors.
  fs::permissions(target, fs::perms(0666));
}

TEST_F(PageFileWindowsTest, PageHeldOpenByAnotherProgramIsReportedAndKept) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0666));
  // Opened as a program that shares nothing would open it.
  const HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string error = WriteError(target, "new");
  // Closed before the checks, since a handle that shares nothing would also keep ReadFile from
  // opening the page.
  CloseHandle(held);
  EXPECT_EQ(error, kAccessDenied);
  EXPECT_EQ(ReadFile(target), "the old page");
  EXPECT_EQ(EntryCount(), 1u) << "the temporary file is removed: " << Names();
}

TEST_F(PageFileWindowsTest, ReplacedPageKeepsItsAttributes) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0666));
  ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN));
  page::WritePageFile(target, "new");
  EXPECT_EQ(ReadFile(target), "new");
  // Hidden is the telling attribute: Windows sets archive on freshly written files anyway, so
  // finding that one would prove nothing.
  EXPECT_TRUE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(PageFileWindowsTest, StaleTemporaryFilesAreRemovedButNotOnesInUse) {
  const fs::path target = folder_ / "page.htm";
  // Both leftovers take their names from the writer's own helpers, with the same stem and
  // different numbers, so they count as temporaries of this very page.
  const std::string stem = page::TemporaryStem("page.htm");
  const fs::path stale = folder_ / page::TemporaryName(stem, 0x1234abcd);
  const fs::path inUse = folder_ / page::TemporaryName(stem, 0x5678abcd);
  for (const fs::path& file : {stale, inUse}) MakeFile(file, "partial", fs::perms(0666));
  // A save that is still running has its temporary file open.
  const HANDLE running = CreateFileW(inUse.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(running, INVALID_HANDLE_VALUE);
  // The page does not exist yet, so leftovers have to go on a first save too. The open one cannot
  // be deleted while its handle shares nothing, and that must not make the save fail.
  page::WritePageFile(target, "new");
  // Closed only after the save, which has to meet the file in use, but before TearDown, which
  // could not remove it while open.
  CloseHandle(running);
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(inUse));
}

struct WindowsErrorCase : NamedCase {
  // Codes that must all give the same message.
  std::vector<int> codes;
  std::string message;
};

class WindowsErrorTest : public testing::TestWithParam<WindowsErrorCase> {};

TEST_P(WindowsErrorTest, MessageFollowsTheRunTimeLibrary) {
  for (const int code : GetParam().codes) {
    // MessageFor is called on the bare number, so no real failure has to be provoked; the code is
    // printed to tell which one of a row went wrong.
    EXPECT_EQ(page::InOutError::MessageFor(code), GetParam().message) << code;
  }
}

// Several codes share one text, as 5 and 32 both read as access denied, while 1117 has none and
// shows its number instead.
INSTANTIATE_TEST_SUITE_P(
    Codes, WindowsErrorTest,
    testing::Values(WindowsErrorCase{{"AccessDenied"}, {5, 19, 32, 33}, kAccessDenied},
                    WindowsErrorCase{{"DiskFull"}, {39, 112}, kDiskFull},
                    WindowsErrorCase{{"PathNotFound"}, {2, 3, 15, 21, 53, 67}, kPathNotFound},
                    WindowsErrorCase{{"InvalidName"}, {123, 161, 206, 267}, kBadName},
                    WindowsErrorCase{{"TooManyOpenFiles"}, {4}, "開いているﾌｧｲﾙが多すぎます"},
                    WindowsErrorCase{{"OthersByNumber"}, {1117}, "I/O ｴﾗｰ (1117)"}),
    CaseName());

}  // namespace
