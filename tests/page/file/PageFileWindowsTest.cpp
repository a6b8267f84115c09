// The page writer on Windows: read-only pages, pages other programs hold open,
// kept attributes, leftovers of killed saves, names Windows keeps for itself,
// the path forms Win32 calls are given, two saves at once, and Windows' error
// codes.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CaseName.h"
#include "FolderFixture.h"
#include "page/file/InOutError.h"
#include "page/file/PageFile.h"
#include "page/file/TemporaryName.h"

namespace {

namespace fs = std::filesystem;

class PageFileWindowsTest : public FolderFixture {};

TEST_F(PageFileWindowsTest, ReadOnlyPageIsNotReplaced) {
  const fs::path target = folder_ / "page.htm";
  // Without write permission the file gets Windows' read-only attribute. The folder stays
  // writable, so the refusal has to come from the page itself.
  MakeFile(target, "keep me", fs::perms(0444));
  EXPECT_EQ(WriteError(target, "x"), kAccessDenied);
  EXPECT_EQ(ReadFile(target), "keep me");
  // Windows does not delete a read-only file, so the attribute is cleared before the folder is
  // cleaned up.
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
  // The handle shares nothing, so the page could not be read back while it is open. The save runs
  // before this line and the checks after it.
  CloseHandle(held);
  // A sharing violation, code 32, has the same message as a plain refusal.
  EXPECT_EQ(error, kAccessDenied);
  EXPECT_EQ(ReadFile(target), "the old page");
  EXPECT_EQ(EntryCount(), 1u) << "the temporary file is removed: " << Names();
}

TEST_F(PageFileWindowsTest, ReplacedPageKeepsItsAttributes) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0666));
  // A newly created file would not be hidden, so finding the attribute after the save shows that
  // it was carried over from the old page.
  ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN));
  page::WritePageFile(target, "new");
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_TRUE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(PageFileWindowsTest, StaleTemporaryFilesAreRemovedButNotOnesInUse) {
  const fs::path target = folder_ / "page.htm";
  // The leftovers get their names from the writer's own functions, so they have the form it looks
  // for when it clears up.
  const std::string stem = page::TemporaryStem("page.htm");
  const fs::path stale = folder_ / page::TemporaryName(stem, 0x1234abcd);
  const fs::path inUse = folder_ / page::TemporaryName(stem, 0x5678abcd);
  for (const fs::path& file : {stale, inUse}) MakeFile(file, "partial", fs::perms(0666));
  // A save that is still running has its temporary file open.
  const HANDLE running = CreateFileW(inUse.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(running, INVALID_HANDLE_VALUE);
  // Nothing may delete the second leftover while its handle is open without sharing. The save must
  // pass over that failure and still write the page, which does not exist yet.
  page::WritePageFile(target, "new");
  CloseHandle(running);
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(inUse));
}

struct WindowsErrorCase : NamedCase {
  // Several codes can share one message; the test prints the code so that a failure shows which of
  // them went wrong.
  std::vector<int> codes;
  std::string message;
};

class WindowsErrorTest : public testing::TestWithParam<WindowsErrorCase> {};

TEST_P(WindowsErrorTest, MessageFollowsTheRunTimeLibrary) {
  for (const int code : GetParam().codes) {
    EXPECT_EQ(page::InOutError::MessageFor(code), GetParam().message) << code;
  }
}

// The first six messages and the repeated disk-full and access-denied texts carry no number,
// except that of 1117, which is known by nothing else. The specific ones end in their code, which
// tells 6 from 87 and 80 from 183 where the wording is the same.
INSTANTIATE_TEST_SUITE_P(
    Codes, WindowsErrorTest,
    testing::Values(
        WindowsErrorCase{{"AccessDenied"}, {5, 19, 32, 33}, kAccessDenied},
        WindowsErrorCase{{"DiskFull"}, {39, 112}, kDiskFull},
        WindowsErrorCase{{"PathNotFound"}, {2, 3, 15, 21, 53, 67}, kPathNotFound},
        WindowsErrorCase{{"InvalidName"}, {123, 161, 267}, kBadName},
        WindowsErrorCase{{"NameOrPathTooLong"}, {206}, "ﾌｧｲﾙ名かﾊﾟｽが長すぎます"},
        WindowsErrorCase{{"TooManyOpenFiles"}, {4}, "開いているﾌｧｲﾙが多すぎます"},
        WindowsErrorCase{{"OthersByNumber"}, {1117}, "I/O ｴﾗｰ (1117)"},
        WindowsErrorCase{{"QuotaLikeAFullDisk"}, {1295}, kDiskFull},
        WindowsErrorCase{{"NetworkAccessDenied"}, {65}, kAccessDenied},
        WindowsErrorCase{{"InvalidHandle"}, {6}, "このﾌｧｲﾙにはこの書き方ができません (6)"},
        WindowsErrorCase{{"NotSameDevice"}, {17}, "別のﾄﾞﾗｲﾌﾞへは移せません (17)"},
        WindowsErrorCase{{"BadDeviceType"}, {66}, "書き込み先に受け手がいません (66)"},
        WindowsErrorCase{{"FileExists"}, {80}, "ﾌｧｲﾙが既にあります (80)"},
        WindowsErrorCase{{"InvalidParameter"}, {87}, "このﾌｧｲﾙにはこの書き方ができません (87)"},
        WindowsErrorCase{{"AlreadyExists"}, {183}, "ﾌｧｲﾙが既にあります (183)"},
        WindowsErrorCase{{"VirusFound"}, {225}, "ｳｲﾙｽが見つかったため書き込めませんでした (225)"},
        WindowsErrorCase{
            {"CloudProviderNotRunning"}, {362}, "ｸﾗｳﾄﾞのﾌｧｲﾙを扱うﾌﾟﾛｸﾞﾗﾑが動いていません (362)"},
        WindowsErrorCase{{"ReplacementNotMoved"},
                         {1176},
                         "古いﾍﾟｰｼﾞを新しいﾍﾟｰｼﾞに置き換えられませんでした (1176)"},
        WindowsErrorCase{{"UserMappedFile"}, {1224}, "ﾌｧｲﾙは他のﾌﾟﾛｸﾞﾗﾑが使用中です (1224)"},
        WindowsErrorCase{{"CannotAccessFile"}, {1920}, "ﾃﾞｨｽｸの読み書きに失敗しました (1920)"},
        WindowsErrorCase{
            {"CannotResolveFileName"}, {1921}, "ﾘﾝｸが多すぎるか循環しています (1921)"}),
    CaseName());

// ---- in place on a full disk ----

// The small disk the test command mounts for the tests under Wine, as Wine sees
// it (Z: is the Linux root); empty where there is none.
fs::path SmallDisk() {
  const char* unixPath = std::getenv("SORVANE_SMALL_DISK");
  if (unixPath == nullptr) return {};
  // relative_path drops the leading slash, so "/mnt/small" becomes "Z:\mnt\small" once the
  // separators are changed.
  fs::path disk = fs::path(L"Z:\\") / fs::path(unixPath).relative_path();
  disk.make_preferred();
  ULARGE_INTEGER total{};
  // A disk larger than 1 MiB (1 << 20 bytes) is refused as well, because the test that uses it
  // writes until the disk is full.
  if (!GetDiskFreeSpaceExW(disk.c_str(), nullptr, &total, nullptr) || total.QuadPart > (1u << 20)) {
    return {};
  }
  return disk;
}

// Where space cannot be reserved (Wine, FAT, network drives), only writing the
// new end first keeps the page whole. A hard link makes the save go in place.
TEST(PageFileFullDiskTest, InPlaceOnAFullDiskKeepsThePageWhole) {
  const fs::path disk = SmallDisk();
  if (disk.empty()) GTEST_SKIP() << "no small disk (the test command mounts one as root)";
  // The process number keeps two runs on the same disk out of each other's folder.
  const fs::path folder = disk / ("in-place-" + std::to_string(GetCurrentProcessId()));
  fs::create_directory(folder);
  const fs::path target = folder / "page.htm";
  const std::string oldPage = "the old page that must stay whole\r\n";
  MakeFile(target, oldPage, fs::perms(0666));
  // The second name for the page is what sends the save down the in-place path.
  fs::create_hard_link(target, folder / "other.htm");
  {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    // The stream turns false at the first write that fails, which ends the loop. Leaving the block
    // closes the filler but keeps it on the disk, so the space stays taken during the save.
    while (filler.write(block.data(), block.size())) {
    }
  }
  // The old page is 35 bytes and the new one 100000, so the rewrite has to grow the file on a disk
  // with no room for it.
  const std::string error = WriteError(target, std::string(100000, 'n'));
  std::ifstream in(target, std::ios::binary);
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Windows would not remove the folder while this stream still has the page open. The results are
  // already in variables, so the disk is emptied before they are checked.
  in.close();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  EXPECT_EQ(error, kDiskFull);
  EXPECT_EQ(page, oldPage);
}

// ---- names Windows keeps for itself ----

struct NameCase : NamedCase {
  // A wide string, because a lone surrogate has no UTF-8 form and could not be given as one.
  std::wstring fileName;
};

class InvalidPageNameTest : public FolderFixture, public testing::WithParamInterface<NameCase> {};

TEST_P(InvalidPageNameTest, IsRefusedBeforeAnyFileIsTouched) {
  // The empty folder shows that the name was refused before a page or a temporary file was made.
  EXPECT_EQ(WriteError(folder_ / GetParam().fileName, "page"), kBadName);
  EXPECT_EQ(EntryCount(), 0u) << Names();
}

// Windows keeps device names in either case and with an extension, so "nul" and "aux.html" are no
// ordinary files. A colon would make the last name a data stream of "page.htm" rather than a page
// of its own.
INSTANTIATE_TEST_SUITE_P(Names, InvalidPageNameTest,
                         testing::Values(NameCase{{"Console"}, L"CON"}, NameCase{{"Nul"}, L"nul"},
                                         NameCase{{"DeviceWithExtension"}, L"aux.html"},
                                         NameCase{{"SerialPort"}, L"COM1"},
                                         NameCase{{"LoneSurrogate"}, L"page\xD800.htm"},
                                         NameCase{{"StreamName"}, L"page.htm:stream"}),
                         CaseName());

// ---- the path forms Win32 calls are given ----

// Wine's ReplaceFileW's own temporary files, in the drive's root.
std::size_t ReplaceLeftoversIn(const fs::path& root) {
  std::size_t count = 0;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((root / L"rf*.tmp").c_str(), &found);
  // A search without a match also ends here, so no leftovers gives 0.
  if (search == INVALID_HANDLE_VALUE) return 0;
  // FindFirstFileW has already delivered the first match, so it is counted before the next one is
  // asked for.
  do ++count;
  while (FindNextFileW(search, &found));
  FindClose(search);
  return count;
}

// Wine's Z: drive is the Linux root; /dev/shm is another file system on it, where
// a temporary file put in the drive's root could not be renamed over the page.
TEST_F(PageFileWindowsTest, ForwardSlashesReplaceInThePagesOwnFolder) {
  const fs::path otherFileSystem = L"Z:\\dev\\shm";
  if (!fs::is_directory(otherFileSystem)) GTEST_SKIP() << "no Z:\\dev\\shm (not Wine)";
  const fs::path folder = otherFileSystem / ("sorvane-" + std::to_string(GetCurrentProcessId()));
  fs::create_directory(folder);
  const fs::path root = folder.root_path();
  // The root is shared with other programs and earlier runs, so only the difference across the two
  // saves counts, not the number itself.
  const std::size_t before = ReplaceLeftoversIn(root);
  const fs::path target(folder.generic_wstring() + L"/page.htm");  // as Qt's dialog gives it
  // The first save creates the page and the second replaces it. Both go through the path with
  // forward slashes, while the page is read back through the native one.
  const std::string created = WriteError(target, "old");
  const std::string replaced = WriteError(target, "new");
  const std::string page = ReadFile(folder / "page.htm");
  const std::size_t after = ReplaceLeftoversIn(root);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  EXPECT_EQ(created, "");
  EXPECT_EQ(replaced, "");
  EXPECT_EQ(page, "new");
  EXPECT_EQ(after, before) << "nothing is left in " << root.string();
}

TEST_F(PageFileWindowsTest, ShortNameReplacesTheLongNamedPage) {
  const fs::path target = folder_ / "a page with a long name.htm";
  MakeFile(target, "the old page", fs::perms(0666));
  std::wstring shortPath(MAX_PATH, L'\0');
  // On success the function returns the length without the closing null, and on failure 0, which
  // leaves the string empty and skips the test below.
  shortPath.resize(GetShortPathNameW(target.c_str(), shortPath.data(), MAX_PATH));
  if (shortPath.empty() || fs::path(shortPath).filename() == target.filename()) {
    GTEST_SKIP() << "this file system gives no 8.3 names";
  }
  // Both spellings mean one file. A save that put its new file under the spelling it was given
  // would lose the long name, so the page is read back by that name and must be the only entry.
  page::WritePageFile(shortPath, "new");
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_EQ(EntryCount(), 1u) << Names();
}

// A page whose path is just under MAX_PATH, where its temporary file's is over.
TEST_F(PageFileWindowsTest, PageNearThePathLimitIsSaved) {
  std::wstring nested = folder_.native();
  const std::wstring part(40, L'd');
  // Each round adds 41 characters, until the folder path has at least 199. A start of 60 gives
  // 101, 142, 183 and 224. The result is at most 239 for a start below 199, which keeps within the
  // shorter limit CreateDirectoryW has for folders.
  while (nested.size() + 1 + part.size() + 20 < MAX_PATH) {
    nested += L"\\" + part;
    ASSERT_TRUE(CreateDirectoryW(nested.c_str(), nullptr));
  }
  // The name fills what is left: with a folder path of 224 it gets 34 characters, and 224 + 1 + 34
  // = 259. Together with the closing null that is exactly MAX_PATH.
  const std::wstring name(MAX_PATH - 1 - nested.size() - 1, L'p');
  const fs::path target = nested + L"\\" + name;
  ASSERT_EQ(target.native().size(), static_cast<std::size_t>(MAX_PATH - 1));
  // Creating and replacing are both tried, since each has to cope with a temporary name longer
  // than the page's.
  EXPECT_EQ(WriteError(target, "old"), "");
  EXPECT_EQ(WriteError(target, "new"), "");
  EXPECT_EQ(ReadFile(target), "new");
}

// ---- a private page's new content ----

std::vector<unsigned char> OwnUserSid() {
  HANDLE token = nullptr;
  // The buffer receives a TOKEN_USER followed by the SID it points to. A SID has at most 68 bytes,
  // so 256 are enough for both.
  std::vector<unsigned char> user(256);
  DWORD size = 0;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  const bool got =
      GetTokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()), &size);
  CloseHandle(token);
  if (!got) return {};
  const PSID sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
  // The SID lies inside the local buffer, so its bytes are copied out before that goes away. An
  // empty result means that the user could not be found out.
  return {static_cast<unsigned char*>(sid), static_cast<unsigned char*>(sid) + GetLengthSid(sid)};
}

// What a file's DACL says: protected from the folder's, and how many entries.
struct DaclSeen {
  bool isProtected = false;
  DWORD entries = 0;
};

std::optional<DaclSeen> DaclOf(const fs::path& path) {
  DWORD needed = 0;
  // This first call has no buffer and is expected to fail; it only asks for the size. If that
  // stays 0, the file could not be queried at all.
  GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
  if (needed == 0) return std::nullopt;
  std::vector<unsigned char> descriptor(needed);
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  BOOL present = FALSE, defaulted = FALSE;
  PACL dacl = nullptr;
  ACL_SIZE_INFORMATION size{};
  // Each step needs the one before it, and any failure gives no result. A null DACL counts as none
  // too: it has no entries to count and grants everyone access. The dacl pointer leads into
  // descriptor, so only plain values leave the function.
  if (!GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), needed,
                        &needed) ||
      !GetSecurityDescriptorControl(descriptor.data(), &control, &revision) ||
      !GetSecurityDescriptorDacl(descriptor.data(), &present, &dacl, &defaulted) || !present ||
      dacl == nullptr || !GetAclInformation(dacl, &size, sizeof size, AclSizeInformation)) {
    return std::nullopt;
  }
  return DaclSeen{(control & SE_DACL_PROTECTED) != 0, size.AceCount};
}

TEST_F(PageFileWindowsTest, PrivatePagesNewContentIsAsPrivateOnItsWay) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0666));
  // The page's owner alone may open it, whatever the folder allows.
  std::vector<unsigned char> user = OwnUserSid();
  ASSERT_FALSE(user.empty());
  std::vector<unsigned char> aclBytes(256);
  const auto acl = reinterpret_cast<PACL>(aclBytes.data());
  SECURITY_DESCRIPTOR descriptor;
  // The descriptor only points to the list in aclBytes, which must stay alive until
  // SetFileSecurityW has used it. The protected flag keeps the folder's inheritable entries out,
  // so exactly one entry is expected.
  ASSERT_TRUE(InitializeAcl(acl, static_cast<DWORD>(aclBytes.size()), ACL_REVISION) &&
              AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, user.data()) &&
              InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
              SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) &&
              SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED) &&
              SetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, &descriptor));
  // Reads back what was just set. Where the system did not keep it, the comparison further down
  // would say nothing about the writer, so the test is skipped.
  const std::optional<DaclSeen> page = DaclOf(target);
  if (!page || !page->isProtected || page->entries != 1) {
    GTEST_SKIP() << "this system does not keep a file's own DACL (Wine makes it from the mode)";
  }

  // Looks at the temporary file while the new content is written to it.
  std::optional<DaclSeen> onItsWay;
  std::atomic<bool> stop = false;
  // The watcher alone writes onItsWay while it runs, and the test reads it only after join, so the
  // value needs no lock. The stop flag is shared while both run and is therefore atomic.
  std::thread watcher([&] {
    while (!stop && !onItsWay) {
      WIN32_FIND_DATAW found;
      const HANDLE search = FindFirstFileW((folder_ / L".page.htm.*.tmp").c_str(), &found);
      if (search == INVALID_HANDLE_VALUE) continue;
      FindClose(search);
      // The file may vanish between the search and this call. The result is then empty and the
      // loop searches again.
      onItsWay = DaclOf(folder_ / found.cFileName);
    }
  });
  // 64 << 20 is 67108864 bytes, enough to keep the temporary file around for a while so that the
  // watcher has a chance to see it.
  page::WritePageFile(target, std::string(64 << 20, 'n'));
  // Must come before join: a watcher that never saw the file would otherwise search forever.
  stop = true;
  watcher.join();
  if (!onItsWay) GTEST_SKIP() << "the temporary file was never seen";
  EXPECT_TRUE(onItsWay->isProtected);
  EXPECT_EQ(onItsWay->entries, 1u);
}

// ---- other programs: a scanner, a second save ----

// Opens each temporary file of the page once, as a virus scanner does when a
// file is closed, without delete sharing, and holds it for a moment.
class ScannerStandIn {
 public:
  explicit ScannerStandIn(const fs::path& folder)
      : pattern_(folder / L".page.htm.*.tmp"), folder_(folder), thread_([this] { Run(); }) {}
  ~ScannerStandIn() {
    // The thread has to be told to stop before it is joined. If it is holding a file, the join
    // waits until the pause is over and the handle closed.
    stop_ = true;
    thread_.join();
  }
  ScannerStandIn(const ScannerStandIn&) = delete;
  ScannerStandIn& operator=(const ScannerStandIn&) = delete;

  int Catches() const { return catches_; }

 private:
  void Run() {
    while (!stop_) {
      WIN32_FIND_DATAW found;
      const HANDLE search = FindFirstFileW(pattern_.c_str(), &found);
      if (search == INVALID_HANDLE_VALUE) continue;
      FindClose(search);
      // Only the last name is remembered, which is enough to keep the loop from opening the same
      // file again straight after letting it go.
      if (found.cFileName == lastScanned_) continue;
      // Without FILE_SHARE_DELETE nobody can rename or delete the file while this handle is open,
      // which is just what the save needs to do with it.
      const HANDLE held =
          CreateFileW((folder_ / found.cFileName).c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
      if (held == INVALID_HANDLE_VALUE) continue;
      // Set only after the file was opened, so a failed attempt is tried again in the next round.
      lastScanned_ = found.cFileName;
      ++catches_;
      Sleep(150);
      CloseHandle(held);
    }
  }

  fs::path pattern_;
  fs::path folder_;
  // Used by the scanning thread alone, unlike the two atomics below, which the test's thread also
  // touches.
  std::wstring lastScanned_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> catches_ = 0;
  // Declared last because members are initialised in this order: the thread starts running at once
  // and uses all those above.
  std::thread thread_;
};

TEST_F(PageFileWindowsTest, ScannerHoldingTheNewFileNeverCostsThePage) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0666));
  int catches = 0;
  {
    // The block ends the scanner before the entries are counted, so its last handle is closed by
    // then.
    const ScannerStandIn scanner(folder_);
    for (int save = 0; save < 30; ++save) {
      // Each save has its own text, so a save that reported success but left the previous page
      // would be noticed.
      const std::string page = "page " + std::to_string(save);
      const std::string error = WriteError(target, page);
      EXPECT_EQ(error, "") << "save " << save;
      EXPECT_EQ(ReadFile(target), page) << "save " << save << ": " << Names();
    }
    catches = scanner.Catches();
  }
  EXPECT_EQ(EntryCount(), 1u) << Names();
  // Without a single catch the saves met no resistance and the test has shown nothing about it.
  // The checks above still count.
  if (catches == 0) GTEST_SKIP() << "the stand-in never caught a temporary file";
}

TEST_F(PageFileWindowsTest, TwoSavesOfOnePageTakeTurns) {
  const fs::path target = folder_ / "page.htm";
  MakeFile(target, "the old page", fs::perms(0666));
  const fs::path root = folder_.root_path();
  const std::size_t before = ReplaceLeftoversIn(root);
  // Sized beforehand, so each thread writes only its own element and needs no lock. Each keeps its
  // last error, and an empty string means that all 20 saves succeeded.
  std::vector<std::string> errors(2);
  const auto saver = [&](int which) {
    for (int save = 0; save < 20; ++save) {
      const std::string error = WriteError(target, std::string(10000, which == 0 ? 'a' : 'b'));
      if (!error.empty()) errors[which] = error;
    }
  };
  std::thread first(saver, 0), second(saver, 1);
  first.join();
  second.join();
  EXPECT_EQ(errors[0], "");
  EXPECT_EQ(errors[1], "");
  const std::string page = ReadFile(target);
  // Either save may come last, but the page must be wholly from one of them; a mixture of the two
  // letters would show that they overlapped.
  EXPECT_TRUE(page == std::string(10000, 'a') || page == std::string(10000, 'b'));
  EXPECT_EQ(EntryCount(), 1u) << Names();
  EXPECT_EQ(ReplaceLeftoversIn(root), before);
}

}  // namespace
