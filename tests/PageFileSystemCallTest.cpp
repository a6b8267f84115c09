// Watches the system calls the page writer makes, by defining fchmod and fsync
// in this program: its own definitions take the place of the C library's for
// every call in it, and pass on to the kernel through syscall(). That shows
// what no file test can see afterwards: the state of the temporary file when
// its mode is set, its name, and whether the folder is synced.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "FolderFixture.h"
#include "page/PageFile.h"

namespace {

namespace fs = std::filesystem;

struct ModeChange {
  mode_t createdWith;  // the temporary file's mode before the change
  off_t sizeBefore;
  mode_t requested;
};

// What the calls saw; one per test, reset by the fixture.
struct CallLog {
  int failFchmodWith = 0;  // errno to fail fchmod with, 0 to let it through
  std::vector<ModeChange> modeChanges;
  std::vector<std::string> namesAtFileSync;  // the folder's names when a page file is synced
  int folderSyncs = 0;
  fs::path folder;
};

CallLog& Log() {
  static CallLog log;
  return log;
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

}  // namespace

extern "C" int fchmod(int fd, mode_t mode) {
  struct stat st {};
  ::fstat(fd, &st);
  Log().modeChanges.push_back({static_cast<mode_t>(st.st_mode & 07777), st.st_size, mode});
  if (Log().failFchmodWith != 0) {
    errno = Log().failFchmodWith;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

extern "C" int fsync(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && !Log().folder.empty()) {
    if (S_ISDIR(st.st_mode)) {
      ++Log().folderSyncs;
    } else if (S_ISREG(st.st_mode)) {
      for (const std::string& name : Names(Log().folder)) Log().namesAtFileSync.push_back(name);
    }
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

class PageFileSystemCallTest : public FolderFixture {
 protected:
  void SetUp() override {
    FolderFixture::SetUp();
    Log() = CallLog{};
    Log().folder = folder_;
  }
  void TearDown() override {
    Log() = CallLog{};
    FolderFixture::TearDown();
  }

  fs::path OldPage(const std::string& name, fs::perms perms) const {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << "the old page";
    fs::permissions(path, perms);
    return path;
  }
};

TEST_F(PageFileSystemCallTest, PrivatePageIsNeverReadableOnItsWay) {
  const fs::path target = OldPage("page.htm", fs::perms(0600));
  page::WritePageFile(target, "the new private page");
  ASSERT_EQ(Log().modeChanges.size(), 1u);
  const ModeChange change = Log().modeChanges[0];
  EXPECT_EQ(change.createdWith, 0600u) << "the temporary file starts private";
  EXPECT_EQ(change.sizeBefore, 0) << "its mode is set before the first byte";
  EXPECT_EQ(change.requested, 0600u);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
}

TEST_F(PageFileSystemCallTest, TemporaryNameOfALongJapanesePageIsValidUtf8) {
  const std::string name = "二〇二四年五月のカレンダー書き出し見本ページ.htm";  // 22 characters
  const fs::path target = OldPage(name, fs::perms(0644));
  page::WritePageFile(target, "new");
  std::setlocale(LC_CTYPE, "C.UTF-8");
  int temporaries = 0;
  for (const std::string& seen : Log().namesAtFileSync) {
    if (seen == name) continue;
    ++temporaries;
    // NTFS and exFAT refuse a name with a cut character.
    std::mbstate_t state{};
    const char* from = seen.c_str();
    std::vector<wchar_t> wide(seen.size() + 1);
    EXPECT_NE(std::mbsrtowcs(wide.data(), &from, wide.size(), &state), static_cast<std::size_t>(-1))
        << "not valid UTF-8: " << seen;
  }
  EXPECT_EQ(temporaries, 1);
  EXPECT_EQ(ReadFile(target), "new");
}

TEST_F(PageFileSystemCallTest, FolderIsSyncedAfterTheRename) {
  page::WritePageFile(OldPage("page.htm", fs::perms(0644)), "replaced");
  EXPECT_EQ(Log().folderSyncs, 1) << "a replaced page";
  Log().folderSyncs = 0;
  page::WritePageFile(folder_ / "new.htm", "created");
  EXPECT_EQ(Log().folderSyncs, 1) << "a new page";
}

struct ModeFailure : NamedCase {
  int error;
};

class ModelessFileSystemTest : public PageFileSystemCallTest,
                               public testing::WithParamInterface<ModeFailure> {};

TEST_P(ModelessFileSystemTest, PageIsWrittenWhereModesCannotBeSet) {
  const fs::path target = OldPage("page.htm", fs::perms(0644));
  Log().failFchmodWith = GetParam().error;
  EXPECT_NO_THROW(page::WritePageFile(target, "new"));
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(EntryCount(), 1u) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Errors, ModelessFileSystemTest,
                         testing::Values(ModeFailure{{"NotImplemented"}, ENOSYS},
                                         ModeFailure{{"NotPermitted"}, EPERM},
                                         ModeFailure{{"NotSupported"}, ENOTSUP}),
                         CaseName());

}  // namespace
