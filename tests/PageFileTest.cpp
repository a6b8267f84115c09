/*
 * Checks page::WritePageFile on real files: the bytes and mode it leaves, what it does with
 * symbolic links, and the InOutError message it throws when the system refuses. WriteError turns
 * that exception into a string, so a result can be compared directly and also come back from a
 * child process. Writes that need fewer rights or a lowered limit run in such a child, while the
 * parent prepares the files first and inspects them afterwards.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "CaseName.h"
#include "ChildProcess.h"
#include "page/InOutError.h"
#include "page/PageFile.h"

namespace {

namespace fs = std::filesystem;

const std::string kAccessDenied = "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
const std::string kDiskFull = "ﾃﾞｨｽｸがいっぱいです";
const std::string kPathNotFound = "ﾊﾟｽが見つかりません";
const std::string kBadName = "ﾌｧｲﾙ名が無効です";

// A file that cannot be opened reads as "", the same as an empty one.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void MakeFile(const fs::path& path, const std::string& content, fs::perms perms) {
  // The unnamed stream closes at the end of this statement, so the bytes are in the file before a
  // mode such as 0444 takes the write permission away.
  std::ofstream(path, std::ios::binary) << content;
  fs::permissions(path, perms);
}

// The message of the error that writing `bytes` to `path` throws, or "" if it succeeds.
std::string WriteError(const fs::path& path, const std::string& bytes) {
  try {
    page::WritePageFile(path, bytes);
    return "";
  } catch (const page::InOutError& e) {
    return e.what();
  }
}

mode_t CurrentUmask() {
  // The mask can only be read by setting it, so a passing value goes in and the old one is put
  // back at once. It belongs to the whole process.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

// A fresh folder that the unprivileged child can reach.
class PageFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "pagefile-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, and makes the folder with mode 0700,
    // hence the wider mode below.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::permissions(folder_, fs::perms(0755));
  }
  void TearDown() override {
    // Some tests leave the folder at 0555, where an ordinary user could not delete its entries.
    fs::permissions(folder_, fs::perms(0755));
    fs::remove_all(folder_);
  }

  // Names in the folder, to see that no temporary file is left behind.
  std::size_t EntryCount() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

TEST_F(PageFileTest, NewFileGetsTheBytesAndTheUmaskMode) {
  const fs::path target = folder_ / "page.htm";
  page::WritePageFile(target, "line\r\n");
  EXPECT_EQ(ReadFile(target), "line\r\n");
  // With a umask of 022 this is 0666 & ~022 = 0644.
  EXPECT_EQ(static_cast<mode_t>(fs::status(target).permissions()), 0666 & ~CurrentUmask());
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(PageFileTest, ReplacingKeepsThePermissionBits) {
  const fs::path target = folder_ / "page.htm";
  // 0640 differs from the 0644 a new file gets under the common umask 022, and the longer old text
  // would show a tail left behind "new".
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
  // The link's text is relative to the folder that holds the link, not to the working directory.
  fs::create_symlink("real/page.htm", link);

  page::WritePageFile(link, "new");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "new");

  // A link to a file that does not exist yet: the write must create that file and leave the link
  // in place.
  const fs::path dangling = folder_ / "dangling.htm";
  fs::create_symlink("real/later.htm", dangling);
  page::WritePageFile(dangling, "created");
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(ReadFile(folder_ / "real" / "later.htm"), "created");
}

struct FaultCase : NamedCase {
  // A function, because the rows are built before SetUp has made the folder; it also creates
  // whatever the fault needs.
  std::function<fs::path(const fs::path& folder)> target;
  std::string message;
};

class PageFileFaultTest : public PageFileTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(PageFileFaultTest, ReportsTheOperatingSystemError) {
  const fs::path target = GetParam().target(folder_);
  EXPECT_EQ(WriteError(target, std::string(8192, 'x')), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PageFileFaultTest,
    testing::Values(
        FaultCase{{"MissingFolder"},
                  [](const fs::path& f) { return f / "gone" / "page.htm"; },
                  kPathNotFound},
        FaultCase{{"FileUsedAsFolder"},
                  [](const fs::path& f) {
                    MakeFile(f / "plain", "", fs::perms(0644));
                    return f / "plain" / "page.htm";
                  },
                  kPathNotFound},
        FaultCase{{"DirectoryAsTarget"},
                  [](const fs::path& f) {
                    fs::create_directory(f / "sub.htm");
                    return f / "sub.htm";
                  },
                  kAccessDenied},
        FaultCase{{"FullDisk"}, [](const fs::path&) { return fs::path("/dev/full"); }, kDiskFull},
        FaultCase{{"NameTooLong"},
                  [](const fs::path& f) { return f / std::string(300, 'n'); },
                  kBadName}),
    CaseName());

TEST_F(PageFileTest, ClosedFolderDeniesANewFile) {
  fs::permissions(folder_, fs::perms(0555));
  const fs::path target = folder_ / "page.htm";
  // The child gives up its privileges because root would pass the permission check and create the
  // file.
  EXPECT_EQ(ChildProcess::RunUnprivileged([&] { return WriteError(target, "x"); }), kAccessDenied);
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(PageFileTest, ReadOnlyFileIsNotReplaced) {
  // In a folder open to everyone a rename over the page would succeed, so the refusal has to come
  // from the page's own mode.
  fs::permissions(folder_, fs::perms(0777));
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "keep me", fs::perms(0444));
  EXPECT_EQ(ChildProcess::RunUnprivileged([&] { return WriteError(target, "x"); }), kAccessDenied);
  EXPECT_EQ(ReadFile(target), "keep me");
}

TEST_F(PageFileTest, ClosedFolderWithWritableFileIsRewrittenInPlace) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "an older and longer page", fs::perms(0666));
  // No temporary file can be created here, yet the page itself is writable. It is made before the
  // folder closes, as an ordinary user could not add it later.
  fs::permissions(folder_, fs::perms(0555));
  EXPECT_EQ(ChildProcess::RunUnprivileged([&] { return WriteError(target, "new"); }), "");
  EXPECT_EQ(ReadFile(target), "new");
}

TEST_F(PageFileTest, FailedReplaceLeavesTheOldFileIntact) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0644));
  // A file-size limit makes the write of the new page fail part-way.
  const std::string error = ChildProcess::Run([&] {
    // SIGXFSZ would end the process by default; ignored, it lets the write past 4096 bytes fail
    // with EFBIG. The limit stays in the child, so the parent can go on writing.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return WriteError(target, std::string(100000, 'x'));
  });
  // EFBIG has no text of its own, so the message carries its number.
  EXPECT_EQ(error, "I/O ｴﾗｰ (" + std::to_string(EFBIG) + ")");
  EXPECT_EQ(ReadFile(target), "the old page");
  EXPECT_EQ(EntryCount(), 1u) << "the temporary file is removed";
}

TEST(InOutErrorTest, MessagesFollowTheErrorCode) {
  EXPECT_EQ(page::InOutError(EROFS).what(), kAccessDenied);
  EXPECT_EQ(page::InOutError(EDQUOT).what(), kDiskFull);
  // std::string makes this a comparison of text; two plain char pointers would be compared by
  // address.
  EXPECT_EQ(page::InOutError(EMFILE).what(), std::string("開いているﾌｧｲﾙが多すぎます"));
  EXPECT_EQ(page::InOutError(EIO).what(), std::string("I/O ｴﾗｰ (5)"));
  EXPECT_EQ(page::InOutError(EIO).ErrorCode(), EIO);
}

}  // namespace
