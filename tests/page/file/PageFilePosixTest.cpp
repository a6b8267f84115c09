#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sched.h>
#include <sys/fanotify.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "CaseName.h"
#include "ChildProcess.h"
#include "FolderFixture.h"
#include "SmallDisk.h"
#include "Unprivileged.h"
#include "page/file/InOutError.h"
#include "page/file/PageFile.h"
#include "page/file/TemporaryName.h"

namespace {

namespace fs = std::filesystem;

mode_t CurrentUmask() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

TEST_F(PageFileTest, NewFileGetsTheBytesAndTheUmaskMode) {
  const fs::path target = folder_ / "page.htm";
  page::WritePageFile(target, "line\r\n");
  EXPECT_EQ(ReadFile(target), "line\r\n");
  EXPECT_EQ(static_cast<mode_t>(fs::status(target).permissions()), 0666 & ~CurrentUmask());
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(PageFileTest, ReplacingKeepsThePermissionBits) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "an older and longer page", fs::perms(0640));
  page::WritePageFile(target, "new");
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(PageFileTest, SymbolicLinkIsFollowedAndStays) {
  fs::create_directory(folder_ / "real");
  const fs::path real = folder_ / "real" / "page.htm";
  MakeFile(real, "old", fs::perms(0644));
  const fs::path link = folder_ / "link.htm";
  fs::create_symlink("real/page.htm", link);

  page::WritePageFile(link, "new");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "new");

  const fs::path dangling = folder_ / "dangling.htm";
  fs::create_symlink("real/later.htm", dangling);
  page::WritePageFile(dangling, "created");
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(ReadFile(folder_ / "real" / "later.htm"), "created");
}

TEST_F(PageFileTest, ClosedFolderDeniesANewFile) {
  fs::permissions(folder_, fs::perms(0555));
  const fs::path target = folder_ / "page.htm";
  EXPECT_EQ(ChildProcess::RunUnprivileged([&] { return WriteError(target, "x"); }), kAccessDenied);
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(PageFileTest, ReadOnlyFileIsNotReplaced) {
  fs::permissions(folder_, fs::perms(0777));
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "keep me", fs::perms(0444));
  EXPECT_EQ(ChildProcess::RunUnprivileged([&] { return WriteError(target, "x"); }), kAccessDenied);
  EXPECT_EQ(ReadFile(target), "keep me");
}

TEST_F(PageFileTest, ClosedFolderWithWritableFileIsRewrittenInPlace) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "an older and longer page", fs::perms(0666));
  fs::permissions(folder_, fs::perms(0555));
  EXPECT_EQ(ChildProcess::RunUnprivileged([&] { return WriteError(target, "new"); }), "");
  EXPECT_EQ(ReadFile(target), "new");
}

// Saves a 100000-byte page to `target` in a child whose file-size limit is 4 KiB,
// so that the write fails part-way; returns the error's message.
std::string WriteErrorPastSizeLimit(const fs::path& target) {
  return ChildProcess::Run([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return WriteError(target, std::string(100000, 'x'));
  });
}

TEST_F(PageFileTest, FailedReplaceLeavesTheOldFileIntact) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0644));
  const std::string error = WriteErrorPastSizeLimit(target);
  EXPECT_EQ(error, "I/O ｴﾗｰ (" + std::to_string(EFBIG) + ")");
  EXPECT_EQ(ReadFile(target), "the old page");
  EXPECT_EQ(EntryCount(), 1u) << "the temporary file is removed";
}

// ---- a careful replace: what a killed save, other users and odd files do ----

uid_t NobodyUid() {
  const passwd* nobody = ::getpwnam("nobody");
  return nobody != nullptr ? nobody->pw_uid : 65534;
}

struct stat StatOf(const fs::path& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

TEST_F(PageFileTest, StaleTemporaryFilesOfThePageAreRemovedButNotOnesInUse) {
  const fs::path target = folder_ / "page.htm";
  const std::string stem = page::TemporaryStem("page.htm");
  const fs::path stale = folder_ / page::TemporaryName(stem, 0x1234abcd);
  const fs::path inUse = folder_ / page::TemporaryName(stem, 0x5678abcd);
  const fs::path otherPage = folder_ / page::TemporaryName(page::TemporaryStem("other.htm"), 1);
  for (const fs::path& file : {stale, inUse, otherPage}) MakeFile(file, "partial", fs::perms(0600));
  // A save that is still running holds its temporary file locked.
  const int running = ::open(inUse.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(running, LOCK_EX), 0);

  page::WritePageFile(target, "new");
  ::close(running);
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_FALSE(fs::exists(stale)) << "a killed save's leftover goes";
  EXPECT_TRUE(fs::exists(inUse)) << "a running save's file stays";
  EXPECT_TRUE(fs::exists(otherPage)) << "another page's file stays";
}

TEST_F(PageFileTest, PipeWithoutReaderFailsAtOnce) {
  const fs::path fifo = folder_ / "pipe.htm";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // A save that blocks is killed by the alarm, and the child's death fails the test.
  const std::string error = ChildProcess::Run([&] {
    ::alarm(3);
    return WriteError(fifo, "page");
  });
  EXPECT_EQ(error, "書き込み先に受け手がいません (" + std::to_string(ENXIO) + ")");
}

TEST_F(PageFileTest, OthersPageInAStickyFolderIsRewrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the page another owner";
  fs::permissions(folder_, fs::perms(01777));
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page of root", fs::perms(0666));
  EXPECT_EQ(ChildProcess::RunUnprivileged([&] { return WriteError(target, "new"); }), "");
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(StatOf(target).st_uid, 0u);
}

struct OwnerCase : NamedCase {
  bool pageOfNobody;  // else root's page
  bool saverIsNobody;
};

class PageOwnerTest : public PageFileTest, public testing::WithParamInterface<OwnerCase> {};

TEST_P(PageOwnerTest, ReplacedPageKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the page another owner";
  fs::permissions(folder_, fs::perms(0777));
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0666));
  const uid_t owner = GetParam().pageOfNobody ? NobodyUid() : 0;
  const gid_t group = 4321;  // a group neither user is in
  ASSERT_EQ(::chown(target.c_str(), owner, group), 0);
  const auto save = [&] { return WriteError(target, "new"); };
  EXPECT_EQ(GetParam().saverIsNobody ? ChildProcess::RunUnprivileged(save) : save(), "");
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(StatOf(target).st_uid, owner);
  EXPECT_EQ(StatOf(target).st_gid, group);
  EXPECT_EQ(StatOf(target).st_mode & 07777, 0666u);
}

INSTANTIATE_TEST_SUITE_P(Owners, PageOwnerTest,
                         testing::Values(OwnerCase{{"RootSavesAUsersPage"}, true, false},
                                         OwnerCase{{"UserSavesAColleaguesPage"}, false, true}),
                         CaseName());

struct AttributeCase : NamedCase {
  const char* attribute;
  std::string value;
};

class PageAttributeTest : public PageFileTest, public testing::WithParamInterface<AttributeCase> {};

// The binary form of the access ACL "user::rw-, user:<nobody>:rw-, group::r--,
// mask::rw-, other::---" as the kernel stores it.
std::string AccessAclWithNobody() {
  const auto entry = [](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &tag, 2);
    std::memcpy(bytes.data() + 2, &perm, 2);
    std::memcpy(bytes.data() + 4, &id, 4);
    return bytes;
  };
  const std::uint32_t version = 2, undefined = 0xFFFFFFFF;
  std::string acl(4, '\0');
  std::memcpy(acl.data(), &version, 4);
  return acl + entry(0x01, 6, undefined) + entry(0x02, 6, NobodyUid()) + entry(0x04, 4, undefined) +
         entry(0x10, 6, undefined) + entry(0x20, 0, undefined);
}

TEST_P(PageAttributeTest, AttributesSurviveTheReplacement) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0644));
  const std::string& value = GetParam().value;
  if (::setxattr(target.c_str(), GetParam().attribute, value.data(), value.size(), 0) != 0) {
    GTEST_SKIP() << "this file system takes no " << GetParam().attribute << ": "
                 << std::strerror(errno);
  }
  const mode_t mode = StatOf(target).st_mode & 07777;

  page::WritePageFile(target, "new");
  EXPECT_EQ(ReadFile(target), "new");
  std::string kept(256, '\0');
  const ssize_t size = ::getxattr(target.c_str(), GetParam().attribute, kept.data(), kept.size());
  ASSERT_GE(size, 0) << "the attribute is gone";
  kept.resize(static_cast<std::size_t>(size));
  EXPECT_EQ(kept, value);
  EXPECT_EQ(StatOf(target).st_mode & 07777, mode) << "the group bits stay as they were";
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, PageAttributeTest,
    testing::Values(AttributeCase{{"UserAttribute"}, "user.origin", "kept"},
                    AttributeCase{{"PosixAcl"}, "system.posix_acl_access", AccessAclWithNobody()}),
    CaseName());

struct LinkCase : NamedCase {
  bool dangling;
};

class ProtectedLinkTest : public PageFileTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(ProtectedLinkTest, StrangersLinkInAStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the link another owner";
  fs::permissions(folder_, fs::perms(01777));
  fs::create_directory(folder_ / "real");
  const fs::path real = folder_ / "real" / "page.htm";
  if (!GetParam().dangling) MakeFile(real, "not yours", fs::perms(0666));
  const fs::path link = folder_ / "link.htm";
  fs::create_symlink(real, link);
  ASSERT_EQ(::lchown(link.c_str(), 4321, 4321), 0);  // neither the saver nor the folder's owner

  EXPECT_EQ(WriteError(link, "redirected"), kAccessDenied);
  EXPECT_EQ(fs::exists(real), !GetParam().dangling);
  if (!GetParam().dangling) {
    EXPECT_EQ(ReadFile(real), "not yours");
  }
}

INSTANTIATE_TEST_SUITE_P(Links, ProtectedLinkTest,
                         testing::Values(LinkCase{{"ToAnExistingFile"}, false},
                                         LinkCase{{"Dangling"}, true}),
                         CaseName());

TEST_F(PageFileTest, OwnLinkInAStickyFolderIsFollowed) {
  fs::permissions(folder_, fs::perms(01777));
  const fs::path real = folder_ / "real.htm";
  MakeFile(real, "old", fs::perms(0644));
  fs::create_symlink("real.htm", folder_ / "link.htm");
  page::WritePageFile(folder_ / "link.htm", "new");
  EXPECT_EQ(ReadFile(real), "new");
}

// A small tmpfs of its own in a private mount namespace, filled to the last block:
// needs root; the save itself then runs as nobody.
TEST_F(PageFileTest, FullDiskInAClosedFolderKeepsThePageWhole) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small tmpfs";
  const fs::path mountPoint = folder_ / "small";
  fs::create_directory(mountPoint);
  const std::string oldPage = "the old page that must stay whole\r\n";
  const std::string result = ChildProcess::Run([&]() -> std::string {
    if (const std::string why = MountSmallDisk(mountPoint, "size=64k,mode=0755"); !why.empty()) {
      return "skip: " + why;
    }
    const fs::path target = mountPoint / "page.htm";
    MakeFile(target, oldPage, fs::perms(0666));
    FillDisk(mountPoint);
    fs::permissions(mountPoint, fs::perms(0555));  // nobody may make no new file here
    if (!BecomeNobody()) return "cannot become nobody";
    const std::string error = WriteError(target, std::string(100000, 'n'));
    return error + "|" + ReadFile(target);
  });
  if (result.starts_with("skip: ")) GTEST_SKIP() << result.substr(6);
  EXPECT_EQ(result, kDiskFull + "|" + oldPage);
}

TEST(InOutErrorTest, MessagesFollowTheErrorCode) {
  EXPECT_EQ(page::InOutError(EROFS).what(), kAccessDenied);
  EXPECT_EQ(page::InOutError(EDQUOT).what(), kDiskFull);
  EXPECT_EQ(page::InOutError(EMFILE).what(), std::string("開いているﾌｧｲﾙが多すぎます"));
  EXPECT_EQ(page::InOutError(EXDEV).what(), std::string("I/O ｴﾗｰ (18)"));
  EXPECT_EQ(page::InOutError(EIO).ErrorCode(), EIO);
}

struct MessageCase : NamedCase {
  int error;
  std::string message;
};

class PosixMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(PosixMessageTest, SaysWhatHappenedAndKeepsTheNumber) {
  EXPECT_EQ(page::InOutError(GetParam().error).what(),
            GetParam().message + " (" + std::to_string(GetParam().error) + ")");
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PosixMessageTest,
    testing::Values(MessageCase{{"NoReader"}, ENXIO, "書き込み先に受け手がいません"},
                    MessageCase{{"LinkLoop"}, ELOOP, "ﾘﾝｸが多すぎるか循環しています"},
                    MessageCase{{"Busy"}, EBUSY, "ﾌｧｲﾙは他のﾌﾟﾛｸﾞﾗﾑが使用中です"},
                    MessageCase{{"DeviceError"}, EIO, "ﾃﾞｨｽｸの読み書きに失敗しました"},
                    MessageCase{{"Interrupted"}, EINTR, "書き込みが中断されました"},
                    MessageCase{{"InvalidArgument"}, EINVAL, "このﾌｧｲﾙにはこの書き方ができません"},
                    MessageCase{{"BrokenPipe"}, EPIPE, "書き込み先のﾊﾟｲﾌﾟが閉じられました"}),
    CaseName());

// ---- file systems whose chmod does nothing ----

struct ChmodlessCase : NamedCase {
  const char* bindfsOption;
};

class ChmodlessFileSystemTest : public PageFileTest,
                                public testing::WithParamInterface<ChmodlessCase> {};

// bindfs mirrors a folder through FUSE and refuses or ignores every chmod there:
// needs root and bindfs.
TEST_P(ChmodlessFileSystemTest, ReplacedPageKeepsItsMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount with bindfs";
  const fs::path source = folder_ / "source";
  const fs::path mounted = folder_ / "mounted";
  fs::create_directories(source);
  fs::create_directories(mounted);
  MakeFile(source / "page.htm", "the old page", fs::perms(0644));
  const std::string mount = std::string("bindfs ") + GetParam().bindfsOption + " " +
                            source.string() + " " + mounted.string() + " 2>/dev/null";
  if (std::system(mount.c_str()) != 0) GTEST_SKIP() << "bindfs is missing or cannot mount";
  const fs::path target = mounted / "page.htm";
  const std::string error = WriteError(target, "new");
  const std::string page = ReadFile(target);
  const mode_t mode = StatOf(target).st_mode & 07777;
  EXPECT_EQ(std::system(("umount " + mounted.string()).c_str()), 0);
  EXPECT_EQ(error, "");
  EXPECT_EQ(page, "new");
  EXPECT_EQ(mode, 0644u) << "a web server that read the old page reads the new one";
}

INSTANTIATE_TEST_SUITE_P(FileSystems, ChmodlessFileSystemTest,
                         testing::Values(ChmodlessCase{{"ChmodRefused"}, "--chmod-deny"},
                                         ChmodlessCase{{"ChmodIgnored"}, "--chmod-ignore"}),
                         CaseName());

// A save through a FUSE mirror of the folder (bindfs) cannot see the lock of a
// save running in the folder itself: that save's young temporary file stays.
// Needs root and bindfs.
TEST_F(PageFileTest, SaveThroughAnotherViewLeavesARunningSavesFileAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount with bindfs";
  const fs::path source = folder_ / "source";
  const fs::path mounted = folder_ / "mounted";
  fs::create_directories(source);
  fs::create_directories(mounted);
  MakeFile(source / "page.htm", "the old page", fs::perms(0644));
  const fs::path running =
      source / page::TemporaryName(page::TemporaryStem("page.htm"), 0x1234abcd);
  MakeFile(running, "partial", fs::perms(0600));
  const int held = ::open(running.c_str(), O_WRONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const std::string mount = "bindfs " + source.string() + " " + mounted.string() + " 2>/dev/null";
  if (std::system(mount.c_str()) != 0) {
    ::close(held);
    GTEST_SKIP() << "bindfs is missing or cannot mount";
  }
  const std::string error = WriteError(mounted / "page.htm", "new");
  const bool stayed = fs::exists(running);
  ::close(held);
  EXPECT_EQ(std::system(("umount " + mounted.string()).c_str()), 0);
  EXPECT_EQ(error, "");
  EXPECT_EQ(ReadFile(source / "page.htm"), "new");
  EXPECT_TRUE(stayed) << "the running save's temporary file was removed";
}

// ---- in place: a killed save, a full disk, two saves at once ----

// A page with a second name is rewritten in place.
fs::path HardLinkedPage(const fs::path& folder, const std::string& content) {
  const fs::path target = folder / "page.htm";
  MakeFile(target, content, fs::perms(0644));
  fs::create_hard_link(target, folder / "other.htm");
  return target;
}

TEST_F(PageFileTest, InPlaceWriteThatFailsPartWayKeepsTheOldPage) {
  const fs::path target = HardLinkedPage(folder_, "the old page");
  // As a full disk does where no space can be reserved.
  const std::string error = WriteErrorPastSizeLimit(target);
  EXPECT_EQ(error, "I/O ｴﾗｰ (" + std::to_string(EFBIG) + ")");
  EXPECT_EQ(ReadFile(target), "the old page");
}

struct LockCase : NamedCase {
  bool releasedInTime;
  std::string message;
  std::string pageAfter;
};

class InPlaceLockTest : public PageFileTest, public testing::WithParamInterface<LockCase> {};

// Another in-place save holds the page's lock: this one waits for it, and gives
// up with "in use" when it is held too long.
TEST_P(InPlaceLockTest, WaitsForAnotherSaveOfThePage) {
  const fs::path target = HardLinkedPage(folder_, "the old page");
  const int other = ::open(target.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  std::string whileLocked;
  std::thread holder([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    whileLocked = ReadFile(target);
    if (GetParam().releasedInTime) ::flock(other, LOCK_UN);
  });
  const std::string error = ChildProcess::Run([&] { return WriteError(target, "new"); });
  holder.join();
  ::close(other);
  EXPECT_EQ(whileLocked, "the old page") << "nothing is written while the other save runs";
  EXPECT_EQ(error, GetParam().message);
  EXPECT_EQ(ReadFile(target), GetParam().pageAfter);
}

INSTANTIATE_TEST_SUITE_P(Locks, InPlaceLockTest,
                         testing::Values(LockCase{{"ReleasedInTime"}, true, "", "new"},
                                         LockCase{{"HeldTooLong"},
                                                  false,
                                                  "ﾌｧｲﾙは他のﾌﾟﾛｸﾞﾗﾑが使用中です (" +
                                                      std::to_string(EWOULDBLOCK) + ")",
                                                  "the old page"}),
                         CaseName());

// ---- pages that cannot be renamed over ----

// chattr's append-only attribute, set and cleared through the kernel's own call.
bool SetAppendOnly(const fs::path& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  const bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                    ::ioctl(fd, FS_IOC_SETFLAGS,
                            &(flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL)) == 0;
  if (fd >= 0) ::close(fd);
  return done;
}

TEST_F(PageFileTest, AppendOnlyFolderKeepsNoCopyOfThePage) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0644));
  if (!SetAppendOnly(folder_, true)) {
    GTEST_SKIP() << "cannot make the folder append-only (needs root and ext4): "
                 << std::strerror(errno);
  }
  const std::string error = WriteError(target, "new");
  const std::string created = WriteError(folder_ / "another.htm", "another");
  const std::string names = Names();
  const std::size_t entries = EntryCount();
  SetAppendOnly(folder_, false);
  EXPECT_EQ(error, "");
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(created, "");
  EXPECT_EQ(ReadFile(folder_ / "another.htm"), "another");
  EXPECT_EQ(entries, 2u) << names;
}

// A file bind-mounted onto the page (a container's configuration, say), in a
// private mount namespace: needs root.
TEST_F(PageFileTest, BindMountedPageIsRewritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to bind-mount a file";
  const fs::path source = folder_ / "source.htm";
  const fs::path target = folder_ / "page.htm";
  MakeFile(source, "the old page", fs::perms(0644));
  MakeFile(target, "hidden below", fs::perms(0644));
  const std::string result = ChildProcess::Run([&]() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return std::string("skip: cannot bind-mount: ") + std::strerror(errno);
    }
    const std::string error = WriteError(target, "new");
    return error + "|" + ReadFile(target) + "|" + Names();
  });
  if (result.starts_with("skip: ")) GTEST_SKIP() << result.substr(6);
  EXPECT_EQ(result, "|new|" + Names());
  EXPECT_EQ(ReadFile(source), "new");
}

// A new page in a full append-only folder: its file cannot be removed again,
// so it is left empty and the message names it. A small tmpfs of its own
// (needs root), where chattr's attribute takes.
TEST_F(PageFileTest, NewPageInAFullAppendOnlyFolderNamesTheEmptyFileLeft) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small tmpfs";
  const fs::path mountPoint = folder_ / "small";
  fs::create_directory(mountPoint);
  const std::string result = ChildProcess::Run([&]() -> std::string {
    if (const std::string why = MountSmallDisk(mountPoint, "size=64k"); !why.empty()) {
      return "skip: " + why;
    }
    const fs::path folder = mountPoint / "kept";
    fs::create_directory(folder);
    FillDisk(mountPoint);
    if (!SetAppendOnly(folder, true)) return "skip: this tmpfs takes no append-only attribute";
    const fs::path target = folder / "new.htm";
    const std::string error = WriteError(target, std::string(100000, 'n'));
    std::error_code gone;
    const auto size = fs::file_size(target, gone);
    SetAppendOnly(folder, false);
    return error + "|" + (gone ? "gone" : std::to_string(size));
  });
  if (result.starts_with("skip: ")) GTEST_SKIP() << result.substr(6);
  EXPECT_EQ(result, kDiskFull + "。空のﾌｧｲﾙ「new.htm」が残っています|0");
}

// ---- another user swaps the page for a link while it is rewritten in place ----

struct SwapCase : NamedCase {
  bool folderOfTheOtherUser;  // the kernel's protected_symlinks then never stops the link
  bool hardLinked;            // rewritten in place; else replaced by a rename
  std::string message;        // what the save says
};

class LinkSwapTest : public PageFileTest, public testing::WithParamInterface<SwapCase> {};

// Makes `count` empty files, so that listing the folder takes a while.
void MakeFillers(const fs::path& folder, int count) {
  for (int i = 0; i < count; ++i) {
    ::close(::open((folder / ("filler-" + std::to_string(i))).c_str(), O_WRONLY | O_CREAT, 0644));
  }
}

// The other user of LinkSwapTest: a link to `secret` renamed over `target`,
// as nobody. Whether it was.
bool SwapInLink(const fs::path& folder, const fs::path& secret, const fs::path& target) {
  const pid_t user = ::fork();
  if (user == 0) {
    const fs::path link = folder / ".swap";
    const bool swapped = BecomeNobody() && ::symlink(secret.c_str(), link.c_str()) == 0 &&
                         ::rename(link.c_str(), target.c_str()) == 0;
    ::_exit(swapped ? 0 : 4);
  }
  int status = 0;
  return user > 0 && ::waitpid(user, &status, 0) == user && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// Another user's page in a sticky world-writable folder, which root's save
// rewrites in place when it has a second name. When the save opens the folder,
// that user renames a link to a root-only file over the page. The open waits
// for it (a fanotify permission event), so the swap lands there however
// loaded the machine is; where the kernel gives no such events, the swap
// follows the open as soon as inotify tells it.
TEST_P(LinkSwapTest, LinkSwappedInDuringASaveRedirectsNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to save another user's page";
  fs::permissions(folder_, fs::perms(01777));
  if (GetParam().folderOfTheOtherUser) {
    ASSERT_EQ(::chown(folder_.c_str(), NobodyUid(), 0), 0);
  }
  const fs::path rootOnly = folder_ / "root-only";
  fs::create_directory(rootOnly);
  fs::permissions(rootOnly, fs::perms(0700));
  const fs::path secret = rootOnly / "secret";
  MakeFile(secret, "root's own", fs::perms(0600));
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0644));
  ASSERT_EQ(::chown(target.c_str(), NobodyUid(), 0), 0);
  if (GetParam().hardLinked) fs::create_hard_link(target, folder_ / "other.htm");
  MakeFillers(folder_, 3000);

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const int gate = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY);
  const bool gated = gate >= 0 && ::fanotify_mark(gate, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_ONDIR,
                                                  AT_FDCWD, folder_.c_str()) == 0;
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    ::close(ready[0]);
    ::alarm(5);  // a save that never opens the folder ends the wait
    if (gated) {
      if (::write(ready[1], "r", 1) != 1) ::_exit(2);
      alignas(fanotify_event_metadata) char events[4096];
      for (;;) {
        const ssize_t got = ::read(gate, events, sizeof events);
        if (got <= 0) ::_exit(3);
        auto* event = reinterpret_cast<fanotify_event_metadata*>(events);
        for (ssize_t left = got; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
          // Only the folder itself is marked: this is the save opening it.
          const bool swapped = SwapInLink(folder_, secret, target);
          const fanotify_response allow{event->fd, FAN_ALLOW};
          (void)!::write(gate, &allow, sizeof allow);
          ::close(event->fd);
          ::_exit(swapped ? 0 : 4);
        }
      }
    }
    const int watch = ::inotify_init1(IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, folder_.c_str(), IN_OPEN | IN_ONLYDIR) < 0 ||
        ::write(ready[1], "r", 1) != 1) {
      ::_exit(2);
    }
    alignas(inotify_event) char events[4096];
    for (;;) {
      const ssize_t got = ::read(watch, events, sizeof events);
      if (got <= 0) ::_exit(3);
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if ((event->mask & IN_ISDIR) != 0 && event->len == 0) {  // the folder itself
          ::_exit(SwapInLink(folder_, secret, target) ? 0 : 4);
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }
  if (gate >= 0) ::close(gate);
  ::close(ready[1]);
  char byte = 0;
  const bool started = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  const std::string error = started ? WriteError(target, "redirected") : "";
  int status = 0;
  ::waitpid(other, &status, 0);
  ASSERT_TRUE(started) << "the other user's watch did not start";
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the link was not swapped in";
  EXPECT_EQ(ReadFile(secret), "root's own") << "the save wrote through the link: " << error;
  EXPECT_TRUE(fs::is_symlink(target)) << "the other user's link stays as it was put";
  EXPECT_EQ(error, GetParam().message);
}

// The page opened is written in place; a name that holds another file by the
// time of the rename is left to it.
const std::string kReplacedMeanwhile =
    "書き出しの途中でﾍﾟｰｼﾞの名前が別のﾌｧｲﾙに置き換えられたので、書き出しをやめました。"
    "確かめてから、もう一度書き出してください (" +
    std::to_string(EEXIST) + ")";

INSTANTIATE_TEST_SUITE_P(
    Folders, LinkSwapTest,
    testing::Values(SwapCase{{"InPlaceInAFolderOfRoot"}, false, true, ""},
                    SwapCase{{"InPlaceInAFolderOfTheOtherUser"}, true, true, ""},
                    SwapCase{{"RenameInAFolderOfTheOtherUser"}, true, false, kReplacedMeanwhile}),
    CaseName());

// ---- random kills of an in-place rewrite ----

struct KillCase : NamedCase {
  // Makes the page at `target` go in place; returns why it cannot, or "".
  std::function<std::string(const fs::path& folder, const fs::path& target)> inPlace;
  std::function<void(const fs::path& folder)> undo;
};

class RandomKillTest : public PageFileTest, public testing::WithParamInterface<KillCase> {};

// Starts a save of `bytes` to `target` in a child and kills it after `delay`;
// returns how long the child lived when it was not killed.
std::chrono::microseconds SaveKilledAfter(const fs::path& target, const std::string& bytes,
                                          std::chrono::microseconds delay) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      page::WritePageFile(target, bytes);
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  if (delay.count() >= 0) {
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

// A 4000-byte page grows to 6000 bytes; kills spread over the whole save may
// tear it in at most 1 % of them.
TEST_P(RandomKillTest, FewKillsTearAGrowingPage) {
  const fs::path target = folder_ / "page.htm";
  const std::string oldPage(4000, 'o'), newPage(6000, 'n');
  MakeFile(target, oldPage, fs::perms(0644));
  if (const std::string why = GetParam().inPlace(folder_, target); !why.empty())
    GTEST_SKIP() << why;
  // How long one save takes (the median of 21), to spread the kills over it.
  std::array<std::chrono::microseconds, 21> saves;
  for (auto& save : saves) save = SaveKilledAfter(target, newPage, std::chrono::microseconds(-1));
  std::sort(saves.begin(), saves.end());
  const std::chrono::microseconds save = saves[saves.size() / 2];
  // A kill inside the one write can still leave its first memory page written (about
  // one kill in 200 here): enough kills that the 1 % bound tells a writer that tears
  // from one that does not, rather than a run's luck.
  constexpr int kKills = 5000;
  std::mt19937 random(1);
  std::uniform_int_distribution<long> delay(0, save.count());
  int torn = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    std::ofstream(target, std::ios::binary | std::ios::trunc) << oldPage;  // the same file
    SaveKilledAfter(target, newPage, std::chrono::microseconds(delay(random)));
    const std::string page = ReadFile(target);
    if (page != oldPage && page != newPage) ++torn;
  }
  GetParam().undo(folder_);
  RecordProperty("torn", torn);  // for a tally over many runs (--gtest_output=xml)
  EXPECT_LE(torn, kKills / 100) << torn << " of " << kKills << " kills tore the page";
}

INSTANTIATE_TEST_SUITE_P(
    InPlace, RandomKillTest,
    testing::Values(KillCase{{"HardLink"},
                             [](const fs::path& folder, const fs::path& target) {
                               fs::create_hard_link(target, folder / "other.htm");
                               return std::string();
                             },
                             [](const fs::path&) {}},
                    KillCase{{"AppendOnlyFolder"},
                             [](const fs::path& folder, const fs::path&) {
                               return SetAppendOnly(folder, true)
                                          ? std::string()
                                          : std::string("cannot make the folder append-only");
                             },
                             [](const fs::path& folder) { SetAppendOnly(folder, false); }}),
    CaseName());

// ---- the clean-up of killed saves takes only what is certainly theirs ----

struct LeftoverCase : NamedCase {
  std::function<fs::path(const fs::path& folder)> make;  // makes it; returns its path
  bool heldOpen;                                         // by another program, for writing
  bool removed;
  bool needsRoot;
};

class LeftoverTest : public PageFileTest, public testing::WithParamInterface<LeftoverCase> {};

TEST_P(LeftoverTest, OnlyThisProgramsLeftoversGo) {
  if (GetParam().needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root for another owner";
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0644));
  const fs::path leftover = GetParam().make(folder_);
  // The page belongs to whoever the leftover belongs to, as after a killed save.
  ASSERT_EQ(::chown(target.c_str(), StatOf(leftover).st_uid, StatOf(leftover).st_gid), 0);
  const int holder = GetParam().heldOpen ? ::open(leftover.c_str(), O_WRONLY) : -1;

  EXPECT_EQ(WriteError(target, "new"), "");
  if (holder >= 0) ::close(holder);
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(fs::exists(leftover), !GetParam().removed) << Names();
}

fs::path MakeLeftover(const fs::path& path, fs::perms perms) {
  MakeFile(path, "partial", perms);
  return path;
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, LeftoverTest,
    testing::Values(LeftoverCase{{"UsersOwnFile"},
                                 [](const fs::path& f) {
                                   return MakeLeftover(f / ".page.htm.20240501.tmp",
                                                       fs::perms(0600));
                                 },
                                 false,
                                 false,
                                 false},
                    LeftoverCase{{"HeldOpenForWriting"},
                                 [](const fs::path& f) {
                                   return MakeLeftover(
                                       f / page::TemporaryName("page.htm", 0x1234abcd),
                                       fs::perms(0600));
                                 },
                                 true,
                                 false,
                                 false},
                    LeftoverCase{{"RootsKilledSaveOfAnotherUsersPage"},
                                 [](const fs::path& f) {
                                   const fs::path path =
                                       MakeLeftover(f / page::TemporaryName("page.htm", 0x1234abcd),
                                                    fs::perms(0644));
                                   EXPECT_EQ(::chown(path.c_str(), NobodyUid(), NobodyUid()), 0);
                                   return path;
                                 },
                                 false,
                                 true,
                                 true}),
    CaseName());

// ---- the pipe's reader goes away mid-write ----

TEST_F(PageFileTest, PipeWhoseReaderGoesAwayIsReported) {
  const fs::path fifo = folder_ / "pipe.htm";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string error = ChildProcess::Run([&] {
    std::signal(SIGPIPE, SIG_IGN);  // as the program does
    ::alarm(5);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    std::thread goAway([reader] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      ::close(reader);
    });
    std::string result = WriteError(fifo, std::string(1 << 20, 'x'));  // more than a pipe holds
    goAway.join();
    return result;
  });
  EXPECT_EQ(error, "書き込み先のﾊﾟｲﾌﾟが閉じられました (" + std::to_string(EPIPE) + ")");
}

}  // namespace
