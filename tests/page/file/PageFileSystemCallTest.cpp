// Watches the system calls the page writer makes, by defining fchmod, fsync,
// close, fallocate and readdir in this program: its own definitions take the
// place of the C library's for every call in it, and pass on to the kernel
// through syscall() (readdir to the C library's own). That shows what no file
// test can see afterwards: the state of the temporary file when its mode is set,
// its name, and whether the folder is synced; and it makes the faults of file
// systems this machine does not have: a chmod that is ignored, a sync that is
// interrupted or fails, a close that fails, space that cannot be reserved, a
// folder that fails to be read.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ChildProcess.h"
#include "FolderFixture.h"
#include "SmallDisk.h"
#include "Unprivileged.h"
#include "page/file/PageFile.h"

namespace {

namespace fs = std::filesystem;

struct ModeChange {
  mode_t createdWith;  // the temporary file's mode before the change
  off_t sizeBefore;
  mode_t requested;
};

// What the calls saw; one per test, reset by the fixture.
struct CallLog {
  int failFchmodWith = 0;              // errno to fail fchmod with, 0 to let it through
  bool ignoreFchmod = false;           // succeed without changing the mode
  int interruptFileSyncs = 0;          // how many syncs of a page file fail with EINTR
  int failFolderSyncWith = 0;          // errno to fail a folder's sync with
  bool failCloseOfSyncedFile = false;  // EIO from closing the page file last synced
  int syncedFile = -1;
  bool refuseFallocate = false;  // as ext2, ext3 or NFSv3 do
  int pwriteCalls = 0;           // counted from the test's start
  int shortPwriteCall = 0;       // this pwrite writes only half its bytes (0: none)
  int failPwriteCall = 0;        // this pwrite fails with failPwriteWith (0: none)
  int failPwriteWith = 0;
  int failFtruncateWith = 0;           // errno to fail ftruncate with
  int fileSyncs = 0;                   // syncs of a page file, counted from the test's start
  int failFileSyncCall = 0;            // this sync of a page file fails with EIO (0: none)
  bool removeSyncedTemporary = false;  // as another view's clean-up would, while it is synced
  bool hideFolderFlags = false;        // FS_IOC_GETFLAGS answers ENOTTY, as on most file systems
  int readdirCalls = -1;               // counted from 0 once set; -1: not counted
  int failReaddirAfter = 0;            // EIO from readdir after this many calls
  std::vector<ModeChange> modeChanges;
  std::vector<std::string> namesAtFileSync;  // the folder's names when a page file is synced
  int folderSyncs = 0;
  fs::path folder;
};

CallLog& Log() {
  static CallLog log;
  return log;
}

// Never throws: it also runs inside the calls of a save whose readdir fails.
std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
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
  if (Log().ignoreFchmod) return 0;
  return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

extern "C" int fsync(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && !Log().folder.empty()) {
    if (S_ISDIR(st.st_mode)) {
      ++Log().folderSyncs;
      if (Log().failFolderSyncWith != 0) {
        errno = Log().failFolderSyncWith;
        return -1;
      }
    } else if (S_ISREG(st.st_mode)) {
      for (const std::string& name : FolderNames(Log().folder))
        Log().namesAtFileSync.push_back(name);
      Log().syncedFile = fd;
      if (++Log().fileSyncs == Log().failFileSyncCall) {
        errno = EIO;
        return -1;
      }
      if (Log().removeSyncedTemporary && st.st_nlink == 1) {
        const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(fd));
        if (path.filename().string().starts_with(".")) ::unlink(path.c_str());
      }
      if (Log().interruptFileSyncs > 0) {
        --Log().interruptFileSyncs;
        errno = EINTR;
        return -1;
      }
    }
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int close(int fd) {
  const int result = static_cast<int>(::syscall(SYS_close, fd));
  if (Log().failCloseOfSyncedFile && fd == Log().syncedFile) {
    Log().syncedFile = -1;
    errno = EIO;  // as NFS reports a write-back that failed
    return -1;
  }
  return result;
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  const int call = ++Log().pwriteCalls;
  if (call == Log().failPwriteCall) {
    errno = Log().failPwriteWith;
    return -1;
  }
  if (call == Log().shortPwriteCall) size /= 2;
  return static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, data, size, offset));
}

extern "C" int ftruncate(int fd, off_t length) {
  if (Log().failFtruncateWith != 0) {
    errno = Log().failFtruncateWith;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}

extern "C" int fallocate(int fd, int mode, off_t offset, off_t length) {
  if (Log().refuseFallocate) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fallocate, fd, mode, offset, length));
}

extern "C" int ioctl(int fd, unsigned long request, ...) {
  va_list rest;
  va_start(rest, request);
  void* argument = va_arg(rest, void*);
  va_end(rest);
  if (Log().hideFolderFlags && request == FS_IOC_GETFLAGS) {
    errno = ENOTTY;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_ioctl, fd, request, argument));
}

extern "C" dirent* readdir(DIR* dir) {
  using Readdir = dirent* (*)(DIR*);
  static const auto real = reinterpret_cast<Readdir>(::dlsym(RTLD_NEXT, "readdir"));
  if (Log().readdirCalls >= 0 && ++Log().readdirCalls > Log().failReaddirAfter) {
    errno = EIO;
    return nullptr;
  }
  return real(dir);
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

struct ModeThatDoesNotTake : NamedCase {
  int error;    // fchmod fails with it
  bool ignore;  // or succeeds without a change
};

class ModeNotTakenTest : public PageFileSystemCallTest,
                         public testing::WithParamInterface<ModeThatDoesNotTake> {};

// A web server that read the old page must read the new one.
TEST_P(ModeNotTakenTest, ReplacedPageKeepsItsModeWhereTheNewFileCannotTakeIt) {
  const fs::path target = OldPage("page.htm", fs::perms(0644));
  Log().failFchmodWith = GetParam().error;
  Log().ignoreFchmod = GetParam().ignore;
  EXPECT_EQ(WriteError(target, "new"), "");
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
  EXPECT_EQ(EntryCount(), 1u) << Names();
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeNotTakenTest,
                         testing::Values(ModeThatDoesNotTake{{"Refused"}, EPERM, false},
                                         ModeThatDoesNotTake{{"Ignored"}, 0, true}),
                         CaseName());

struct SyncFault : NamedCase {
  std::function<void()> inject;
  std::string message;
};

class SyncFaultTest : public PageFileSystemCallTest,
                      public testing::WithParamInterface<SyncFault> {};

TEST_P(SyncFaultTest, ReplacedPageIsNewAndTheMessageSaysSo) {
  const fs::path target = OldPage("page.htm", fs::perms(0644));
  GetParam().inject();
  EXPECT_EQ(WriteError(target, "the new page"), GetParam().message);
  EXPECT_EQ(ReadFile(target), "the new page");
  EXPECT_EQ(EntryCount(), 1u) << Names();
}

const std::string kUnconfirmed = "ﾍﾟｰｼﾞは書き出しましたが、ﾃﾞｨｽｸが書き込みを確認しませんでした (5)";

INSTANTIATE_TEST_SUITE_P(
    Faults, SyncFaultTest,
    testing::Values(
        SyncFault{{"FileSyncInterruptedTwice"}, [] { Log().interruptFileSyncs = 2; }, ""},
        SyncFault{{"FolderSyncFails"}, [] { Log().failFolderSyncWith = EIO; }, kUnconfirmed},
        SyncFault{{"CloseAfterTheRenameFails"},
                  [] { Log().failCloseOfSyncedFile = true; },
                  kUnconfirmed}),
    CaseName());

// Another view of the folder (a FUSE mirror, a network share) cannot see this
// save's lock, and its clean-up removes the temporary file while it is synced.
TEST_F(PageFileSystemCallTest, TemporaryFileRemovedElsewhereSaysThePageWasWrittenElsewhere) {
  const fs::path target = OldPage("page.htm", fs::perms(0644));
  Log().removeSyncedTemporary = true;
  EXPECT_EQ(WriteError(target, "new"),
            "同じﾍﾟｰｼﾞが別の所からも書き出されていたので、書き出せませんでした。"
            "もう一度書き出してください (" +
                std::to_string(ENOENT) + ")");
  Log().removeSyncedTemporary = false;
  EXPECT_EQ(ReadFile(target), "the old page");
}

// ---- late failures of an in-place rewrite say what they left ----

struct LateFault : NamedCase {
  std::size_t newSize;  // the old page has 12 bytes
  std::function<void()> inject;
  std::string message;
  enum class Page { kOld, kNew, kMayBeTorn } page;
};

class LateFaultTest : public PageFileSystemCallTest,
                      public testing::WithParamInterface<LateFault> {};

// A hard link makes the save go in place.
TEST_P(LateFaultTest, MessageSaysWhetherThePageIsOldNewOrMayBeTorn) {
  const fs::path target = OldPage("page.htm", fs::perms(0644));
  fs::create_hard_link(target, folder_ / "other.htm");
  const std::string newPage(GetParam().newSize, 'n');
  GetParam().inject();
  std::string message = "no error";
  bool torn = false, written = false;
  try {
    page::WritePageFile(target, newPage);
  } catch (const page::InOutError& error) {
    message = error.what();
    torn = error.PageMayBeTorn();
    written = error.PageWritten();
  }
  Log() = CallLog{};
  EXPECT_EQ(message, GetParam().message);
  EXPECT_EQ(torn, GetParam().page == LateFault::Page::kMayBeTorn);
  EXPECT_EQ(written, GetParam().page == LateFault::Page::kNew);
  if (GetParam().page == LateFault::Page::kOld) {
    EXPECT_EQ(ReadFile(target), "the old page");
  } else if (GetParam().page == LateFault::Page::kNew) {
    EXPECT_EQ(ReadFile(target), newPage);
  }
}

const std::string kMayBeTorn =
    "。ﾍﾟｰｼﾞを書き換える途中だったので、ﾍﾟｰｼﾞが壊れているかもしれません。もう一度書き出してくださ"
    "い";
const std::string kDeviceError = "ﾃﾞｨｽｸの読み書きに失敗しました (5)";

INSTANTIATE_TEST_SUITE_P(Faults, LateFaultTest,
                         testing::Values(LateFault{{"FirstWriteFails"},
                                                   100,
                                                   [] {
                                                     Log().failPwriteCall = 1;
                                                     Log().failPwriteWith = EIO;
                                                   },
                                                   kDeviceError,
                                                   LateFault::Page::kOld},
                                         LateFault{{"WriteFailsPartWay"},
                                                   100,
                                                   [] {
                                                     Log().shortPwriteCall = 1;
                                                     Log().failPwriteCall = 2;
                                                     Log().failPwriteWith = ENOSPC;
                                                   },
                                                   kDiskFull + kMayBeTorn,
                                                   LateFault::Page::kMayBeTorn},
                                         LateFault{{"UnreservedOldStartFailsPartWay"},
                                                   100,
                                                   [] {
                                                     Log().refuseFallocate = true;
                                                     Log().shortPwriteCall =
                                                         2;  // the first writes the new end
                                                     Log().failPwriteCall = 3;
                                                     Log().failPwriteWith = EIO;
                                                   },
                                                   kDeviceError + kMayBeTorn,
                                                   LateFault::Page::kMayBeTorn},
                                         LateFault{{"TruncateFails"},
                                                   4,
                                                   [] { Log().failFtruncateWith = EIO; },
                                                   kDeviceError + kMayBeTorn,
                                                   LateFault::Page::kMayBeTorn},
                                         LateFault{{"LastSyncFails"},
                                                   100,
                                                   [] { Log().failFileSyncCall = 1; },
                                                   kUnconfirmed,
                                                   LateFault::Page::kNew},
                                         LateFault{{"CloseFails"},
                                                   4,
                                                   [] { Log().failCloseOfSyncedFile = true; },
                                                   kUnconfirmed,
                                                   LateFault::Page::kNew}),
                         CaseName());

TEST_F(PageFileSystemCallTest, FolderThatFailsToBeReadDoesNotStopTheSave) {
  const fs::path target = OldPage("page.htm", fs::perms(0644));
  for (const char* name : {"a.htm", "b.htm", "c.htm"}) OldPage(name, fs::perms(0644));
  // The clean-up's first entry comes within three reads; the next read fails.
  Log().readdirCalls = 0;
  Log().failReaddirAfter = 3;
  EXPECT_NO_THROW(page::WritePageFile(target, "new"));
  Log().readdirCalls = -1;
  EXPECT_EQ(ReadFile(target), "new");
}

// In place on a full disk that cannot reserve space: a small tmpfs of its own in
// a private mount namespace, filled to the last block (needs root). A hard link
// makes the save go in place.
TEST_F(PageFileSystemCallTest, FullDiskWithoutReservationKeepsThePageWhole) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small tmpfs";
  const fs::path mountPoint = folder_ / "small";
  fs::create_directory(mountPoint);
  const std::string oldPage = "the old page that must stay whole\r\n";
  const std::string result = ChildProcess::Run([&]() -> std::string {
    if (const std::string why = MountSmallDisk(mountPoint, "size=64k"); !why.empty()) {
      return "skip: " + why;
    }
    const fs::path target = mountPoint / "page.htm";
    MakeFile(target, oldPage, fs::perms(0644));
    fs::create_hard_link(target, mountPoint / "other.htm");
    FillDisk(mountPoint);
    Log().refuseFallocate = true;
    const std::string error = WriteError(target, std::string(100000, 'n'));
    Log().refuseFallocate = false;
    return error + "|" + ReadFile(target);
  });
  if (result.starts_with("skip: ")) GTEST_SKIP() << result.substr(6);
  EXPECT_EQ(result, kDiskFull + "|" + oldPage);
}

// An append-only folder that cannot be told from the others beforehand (its
// attributes hidden): the rename is refused and the temporary file cannot be
// removed, so the page is written in place and the message names what was left.
// Needs root and ext4 for chattr's attribute.
TEST_F(PageFileSystemCallTest, AppendOnlyFolderSeenTooLateSaysWhatWasLeft) {
  const fs::path target = OldPage("page.htm", fs::perms(0644));
  const auto setAppendOnly = [&](bool on) {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0) ::close(fd);
    return done;
  };
  if (!setAppendOnly(true)) GTEST_SKIP() << "cannot make the folder append-only (root, ext4)";
  Log().hideFolderFlags = true;
  const std::string error = WriteError(target, "new");
  Log().hideFolderFlags = false;
  const std::vector<std::string> names = FolderNames(folder_);
  setAppendOnly(false);
  EXPECT_EQ(ReadFile(target), "new");
  ASSERT_EQ(names.size(), 2u);
  const std::string leftover = names[0] == "page.htm" ? names[1] : names[0];
  EXPECT_EQ(error, "ﾍﾟｰｼﾞは書き出しましたが、一時ﾌｧｲﾙ「" + leftover + "」を削除できませんでした (" +
                       std::to_string(EPERM) + ")");
}

}  // namespace
