#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cwctype>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "page/file/InOutError.h"
#include "page/file/PageFile.h"
#include "page/file/PageFileWriter.h"
#include "page/file/TemporaryName.h"

namespace page {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxNameAttempts = 100;
// Another program (a browser, a virus scanner) may hold the page for a moment.
constexpr int kSharingRetries = 10;
constexpr auto kSharingPause = std::chrono::milliseconds(100);
// How long a save waits for another save of the same page.
constexpr int kLockAttempts = 30;
// Names Windows keeps for devices, in any case and with any extension.
constexpr std::array<std::wstring_view, 6> kDeviceNames = {L"CON", L"PRN",    L"AUX",
                                                           L"NUL", L"CONIN$", L"CONOUT$"};
// COM and LPT take a digit 1-9 or a superscript 1, 2 or 3.
constexpr std::wstring_view kDeviceDigits = L"123456789\u00B9\u00B2\u00B3";

[[noreturn]] void Fail(DWORD errorCode) {
  throw InOutError(static_cast<int>(errorCode));
}
[[noreturn]] void FailWithLastError() {
  Fail(GetLastError());
}

// An open file handle that is closed, unchecked, if it is never closed
// explicitly (the failure path, where the first error is the one reported).
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (IsOpen()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  HANDLE Get() const { return handle_; }
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

  void Close() {
    if (!CloseHandle(Release())) FailWithLastError();
  }

  // Gives the handle up to the caller, who closes it.
  HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_;
};

std::string Utf8Name(const fs::path& path) {
  const std::u8string name = path.filename().u8string();
  return {reinterpret_cast<const char*>(name.data()), name.size()};
}

fs::path PathFromUtf8(const std::string& utf8) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(L".");
}

bool IsSharingError(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

bool IsDeviceName(std::wstring_view name) {
  // "aux.html" and "nul .txt" name the device too.
  name = name.substr(0, name.find(L'.'));
  while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
  std::wstring upper(name);
  for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
  if (std::find(kDeviceNames.begin(), kDeviceNames.end(), upper) != kDeviceNames.end()) {
    return true;
  }
  return upper.size() == 4 && (upper.starts_with(L"COM") || upper.starts_with(L"LPT")) &&
         kDeviceDigits.find(upper[3]) != std::wstring_view::npos;
}

// A page's own name that Windows would take for a device or a stream, or that
// no file system stores (a character it forbids, a surrogate without its pair,
// a dot or space at the end).
bool IsValidPageName(std::wstring_view name) {
  if (name.empty() || name == L"." || name == L".." || name.back() == L'.' || name.back() == L' ' ||
      IsDeviceName(name)) {
    return false;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    const wchar_t c = name[i];
    if (c < 32 || std::wstring_view(L"<>:\"/\\|?*").find(c) != std::wstring_view::npos) {
      return false;
    }
    if (c >= 0xD800 && c <= 0xDBFF) {  // a high surrogate needs a low one next
      if (i + 1 == name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF) return false;
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

// The same path with the long names of its parts where it was given 8.3 short
// names (LONG~1.HTM), so the page keeps its own name. Parts that do not exist
// yet stay as they are.
fs::path LongNameOf(const fs::path& path) {
  const auto expand = [](const fs::path& p) -> std::optional<fs::path> {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
      const DWORD length =
          GetLongPathNameW(p.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
      if (length == 0) return std::nullopt;
      if (length < buffer.size()) {
        buffer.resize(length);
        return fs::path(buffer);
      }
      buffer.resize(length);
    }
  };
  if (const auto whole = expand(path)) return *whole;
  if (const auto folder = expand(FolderOf(path))) return *folder / path.filename();
  return path;
}

// The extended form (\\?\C:\...) where the path or its temporary file's path
// would pass MAX_PATH, so that a page near the limit stays savable whatever the
// system's long-path setting.
fs::path ExtendedWhereLong(const fs::path& path) {
  constexpr std::size_t kTemporaryExtra = 64;  // a temporary name is at most this much longer
  const std::wstring& native = path.native();
  if (native.size() + kTemporaryExtra < MAX_PATH || native.starts_with(L"\\\\?\\")) return path;
  std::wstring full(32768, L'\0');
  const DWORD length =
      GetFullPathNameW(native.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length == 0 || length >= full.size()) return path;
  full.resize(length);
  if (full.starts_with(L"\\\\")) return fs::path(L"\\\\?\\UNC\\" + full.substr(2));
  return fs::path(L"\\\\?\\" + full);
}

// Follows a symbolic link or junction to the file it names, so the link itself
// stays; a path that names nothing yet is its own target.
fs::path ResolveLinks(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return path;
  }
  const FileHandle file(CreateFileW(path.c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.IsOpen()) FailWithLastError();  // a dangling link
  std::wstring target(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFinalPathNameByHandleW(file.Get(), target.data(), static_cast<DWORD>(target.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) FailWithLastError();
    if (length < target.size()) {
      target.resize(length);
      return fs::path(target);
    }
    target.resize(length);
  }
}

// Which file a handle has open: its volume and its index there.
struct FileIdentity {
  DWORD volume, indexHigh, indexLow;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& information) {
  return {information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

// Writes `bytes` at `offset` of a file opened for synchronous writing. Returns 0,
// or the error that stopped it, with `offset` past what had been written by then.
DWORD TryWriteAllAt(HANDLE file, std::string_view bytes, std::uint64_t& offset) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD written = 0;
    const bool done = WriteFile(file, bytes.data(), chunk, &written, &at);
    bytes.remove_prefix(written);
    offset += written;
    if (!done) return GetLastError();
  }
  return 0;
}

void WriteAllAt(HANDLE file, std::string_view bytes, std::uint64_t offset) {
  if (const DWORD error = TryWriteAllAt(file, bytes, offset); error != 0) Fail(error);
}

void WriteAll(HANDLE file, std::string_view bytes) {
  WriteAllAt(file, bytes, 0);
}

// Writes `bytes` over the start of the old page. A failure before its first byte
// leaves the old page as it was; one after it may have torn the page.
void OverwriteFromStart(HANDLE file, std::string_view bytes) {
  std::uint64_t offset = 0;
  if (const DWORD error = TryWriteAllAt(file, bytes, offset); error != 0) {
    if (offset > 0) throw InOutError::Torn(static_cast<int>(error));
    Fail(error);
  }
}

// Rewrites an existing page where it stands (a folder that allows no new file,
// a page with other names). A full disk fails while the page is still whole.
// Where its space is reserved, the whole page is written at once from its start,
// cut to its length and flushed once, so a kill tears it only inside that one
// write. Elsewhere the part beyond the old end is written and flushed first, and
// taken back if that fails; a kill during that flush leaves the old start before
// the new end. Failures after the first old byte is overwritten say that the page
// may be torn; after the last write, that it is written but unconfirmed.
void WriteInPlace(const fs::path& target, std::string_view bytes,
                  const std::optional<FileIdentity>& examined) {
  // The name is opened as it is now, a link not followed: a link or another file
  // put there since the page was examined is not written through.
  FileHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                              nullptr));
  if (!file.IsOpen()) FailWithLastError();
  BY_HANDLE_FILE_INFORMATION opened;
  if (!GetFileInformationByHandle(file.Get(), &opened)) FailWithLastError();
  if ((opened.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
      (examined && IdentityOf(opened) != *examined)) {
    throw InOutError::ReplacedMeanwhile(ERROR_ALREADY_EXISTS);
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) FailWithLastError();
  const std::size_t oldSize = static_cast<std::size_t>(size.QuadPart);
  FILE_ALLOCATION_INFO allocation{};
  allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(bytes.size());
  const bool reserved =
      SetFileInformationByHandle(file.Get(), FileAllocationInfo, &allocation, sizeof allocation);
  if (!reserved && GetLastError() != ERROR_INVALID_PARAMETER &&
      GetLastError() != ERROR_NOT_SUPPORTED &&
      GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) {  // where space cannot be reserved
    FailWithLastError();
  }
  const bool grows = bytes.size() > oldSize;
  const auto takeBackTheNewEnd = [&] {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(oldSize);
    return SetFileInformationByHandle(file.Get(), FileEndOfFileInfo, &end, sizeof end) != FALSE;
  };
  if (grows && !reserved) {
    try {
      WriteAllAt(file.Get(), bytes.substr(oldSize), oldSize);
      if (!FlushFileBuffers(file.Get())) FailWithLastError();
    } catch (const InOutError&) {
      takeBackTheNewEnd();
      throw;
    }
  }
  try {
    OverwriteFromStart(file.Get(),
                       reserved ? bytes : bytes.substr(0, std::min(oldSize, bytes.size())));
  } catch (const InOutError& error) {
    // Nothing of the old page was overwritten: only a new end is to be taken back.
    if (grows && !error.PageMayBeTorn() && !takeBackTheNewEnd()) {
      throw InOutError::Torn(error.ErrorCode());
    }
    throw;
  }
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(bytes.size());
  if (!SetFileInformationByHandle(file.Get(), FileEndOfFileInfo, &end, sizeof end)) {
    throw InOutError::Torn(static_cast<int>(GetLastError()));
  }
  if (!FlushFileBuffers(file.Get()))
    throw InOutError::Unconfirmed(static_cast<int>(GetLastError()));
  const HANDLE handle = file.Release();
  if (!CloseHandle(handle)) throw InOutError::Unconfirmed(static_cast<int>(GetLastError()));
}

// Removes what killed saves of this page left behind. A file another save is
// still writing is open without delete sharing, so Windows refuses to remove it.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& stem) {
  WIN32_FIND_DATAW found;
  const fs::path pattern = folder / PathFromUtf8("." + stem + ".*.tmp");
  const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const fs::path name(found.cFileName);
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
        IsTemporaryName(Utf8Name(name), stem)) {
      DeleteFileW((folder / name).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// The security descriptor a new file of the page's is made with: the page's
// owner, group and DACL, the DACL protected from what the folder would add, so
// the new content is never readable by more than the old. Empty for a new page.
class PageSecurity {
 public:
  explicit PageSecurity(const fs::path& target) {
    constexpr SECURITY_INFORMATION kWanted =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD needed = 0;
    GetFileSecurityW(target.c_str(), kWanted, nullptr, 0, &needed);
    if (needed == 0) return;
    full_.resize(needed);
    if (!GetFileSecurityW(target.c_str(), kWanted, full_.data(), needed, &needed) ||
        !IsValidSecurityDescriptor(full_.data())) {
      full_.clear();
      return;
    }
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    if (!GetSecurityDescriptorDacl(full_.data(), &present, &dacl, &defaulted) || !present) {
      full_.clear();
      return;
    }
    SetSecurityDescriptorControl(full_.data(), SE_DACL_PROTECTED, SE_DACL_PROTECTED);
    // The DACL alone, for a user who may not name the page's owner.
    if (InitializeSecurityDescriptor(&daclOnly_, SECURITY_DESCRIPTOR_REVISION) &&
        SetSecurityDescriptorDacl(&daclOnly_, TRUE, dacl, FALSE)) {
      SetSecurityDescriptorControl(&daclOnly_, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
      hasDaclOnly_ = true;
    }
  }
  PageSecurity(const PageSecurity&) = delete;
  PageSecurity& operator=(const PageSecurity&) = delete;

  // The descriptors to try, most complete first; none for a plain new file.
  std::vector<PSECURITY_DESCRIPTOR> Choices() {
    std::vector<PSECURITY_DESCRIPTOR> choices;
    if (!full_.empty()) choices.push_back(full_.data());
    if (hasDaclOnly_) choices.push_back(&daclOnly_);
    return choices;
  }

 private:
  std::vector<unsigned char> full_;
  SECURITY_DESCRIPTOR daclOnly_{};
  bool hasDaclOnly_ = false;
};

// The new page on its way: a temporary file beside the target, removed unless
// it took the target's place or holds the only copy of the new page.
class TemporaryFile {
 public:
  // Returns false with the last error set when the folder refuses it.
  bool Create(const fs::path& folder, const std::string& stem, PageSecurity& security) {
    std::vector<PSECURITY_DESCRIPTOR> choices = security.Choices();
    choices.push_back(nullptr);  // as any new file, where the page's own cannot be given
    std::random_device random;
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
      const fs::path path = folder / PathFromUtf8(TemporaryName(stem, random()));
      HANDLE handle = INVALID_HANDLE_VALUE;
      for (const PSECURITY_DESCRIPTOR descriptor : choices) {
        SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
        handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, descriptor ? &attributes : nullptr,
                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() == ERROR_FILE_EXISTS) break;
      }
      if (handle == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_FILE_EXISTS) continue;
        return false;
      }
      path_ = path;
      file_.emplace(handle);
      return true;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return false;
  }
  TemporaryFile() = default;
  ~TemporaryFile() { Remove(); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(std::string_view bytes) {
    WriteAll(file_->Get(), bytes);
    if (!FlushFileBuffers(file_->Get())) FailWithLastError();
    file_->Close();
  }

  // Gives it the old page's attributes (hidden, archive, ...), which not every
  // ReplaceFileW (Wine's, say) carries over itself.
  void TakeAttributes(DWORD attributes) const {
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (attributes & kKept) SetFileAttributesW(path_.c_str(), attributes & kKept);
  }

  // Puts it in the target's place: ReplaceFileW keeps an old page's security
  // descriptor and attributes. Returns the error of a refused move, 0 on success.
  DWORD TakePlaceOf(const fs::path& target, bool exists) {
    for (int attempt = 0;; ++attempt) {
      const BOOL moved =
          exists ? IsFree(target) && ReplaceFileW(target.c_str(), path_.c_str(), nullptr,
                                                  REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                 : MoveInto(target);
      if (moved) {
        path_.clear();
        return 0;
      }
      const DWORD error = GetLastError();
      // The old page is gone and the new one is still under its own name: it is
      // the only copy, so it is moved into place, never removed.
      if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
          error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        return MoveIntoPlaceOfTheGonePage(target, error);
      }
      if (!IsSharingError(error) || attempt == kSharingRetries) {
        return error == ERROR_UNABLE_TO_REMOVE_REPLACED ? ERROR_SHARING_VIOLATION : error;
      }
      std::this_thread::sleep_for(kSharingPause);
    }
  }

  // True when no other program holds the page against being replaced. Asked
  // first, because a refused ReplaceFileW may leave its backup file behind.
  static bool IsFree(const fs::path& target) {
    const HANDLE probe =
        CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return false;  // the last error says why
    CloseHandle(probe);
    return true;
  }

  void Remove() {
    file_.reset();
    if (!path_.empty()) DeleteFileW(path_.c_str());
    path_.clear();
  }

 private:
  BOOL MoveInto(const fs::path& target) const {
    return MoveFileExW(path_.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  }

  // Retries the move while something (a scanner, an indexer) holds the new file;
  // if it never comes free, the new page stays under its temporary name and the
  // message names it.
  DWORD MoveIntoPlaceOfTheGonePage(const fs::path& target, DWORD replaceError) {
    for (int attempt = 0; attempt <= kLockAttempts; ++attempt) {
      if (MoveInto(target)) {
        path_.clear();
        return 0;
      }
      if (!IsSharingError(GetLastError()) && GetLastError() != ERROR_ACCESS_DENIED) break;
      std::this_thread::sleep_for(kSharingPause);
    }
    const fs::path kept = std::exchange(path_, fs::path());
    throw InOutError::KeptAside(static_cast<int>(replaceError), Utf8Name(kept));
  }

  fs::path path_;
  std::optional<FileHandle> file_;
};

// Makes two saves of one page, in this program or another copy of it, take
// turns: a named mutex for the page's full path. A lock on the page file itself
// would keep it open while ReplaceFileW replaces it, which Windows refuses. Waits
// a few seconds, then says the page is in use.
class PageLock {
 public:
  explicit PageLock(const fs::path& target) {
    std::wstring full(32768, L'\0');
    const DWORD length =
        GetFullPathNameW(target.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    full.resize(length < full.size() ? length : 0);
    if (full.empty()) full = target.native();
    for (wchar_t& c : full) c = static_cast<wchar_t>(std::towlower(c));
    // Mutex names take no backslashes; the path's hash stands for it.
    const std::wstring name =
        L"Local\\makesorvane-page-" + std::to_wstring(std::hash<std::wstring>()(full));
    mutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
    if (mutex_ == nullptr) return;  // saved without, as before
    const DWORD waited =
        WaitForSingleObject(mutex_, static_cast<DWORD>(kLockAttempts * kSharingPause.count()));
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) return;
    CloseHandle(mutex_);
    Fail(ERROR_BUSY);
  }
  ~PageLock() {
    if (mutex_ == nullptr) return;
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }
  PageLock(const PageLock&) = delete;
  PageLock& operator=(const PageLock&) = delete;

 private:
  HANDLE mutex_ = nullptr;
};

}  // namespace

void WriteWholePage(const fs::path& path, std::string_view bytes) {
  // Win32 calls get backslashes: Wine's ReplaceFileW misplaces its own
  // temporary file for a path with forward slashes (the form Qt's dialog gives).
  fs::path requested = path;
  requested.make_preferred();
  // Nothing is touched for a name that is a device or no file's.
  if (!IsValidPageName(requested.filename().native())) Fail(ERROR_INVALID_NAME);
  const fs::path target = ExtendedWhereLong(ResolveLinks(LongNameOf(requested)));
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND) FailWithLastError();
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) Fail(ERROR_ACCESS_DENIED);
  // A read-only page stays protected, as it would be against being truncated.
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) Fail(ERROR_ACCESS_DENIED);

  const PageLock lock(target);
  const fs::path folder = FolderOf(target);
  const std::string stem = TemporaryStem(Utf8Name(target));
  RemoveStaleTemporaries(folder, stem);
  std::optional<FileIdentity> examined;
  if (exists) {
    const FileHandle page(
        CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (page.IsOpen() && GetFileInformationByHandle(page.Get(), &information)) {
      examined = IdentityOf(information);
      // Every other name of a hard-linked page must see the new page too.
      if (information.nNumberOfLinks > 1) return WriteInPlace(target, bytes, examined);
    }
  }

  PageSecurity security(target);
  TemporaryFile temporary;
  if (!temporary.Create(folder, stem, security)) {
    const DWORD error = GetLastError();
    if (exists && error == ERROR_ACCESS_DENIED) return WriteInPlace(target, bytes, examined);
    Fail(error);
  }
  temporary.Write(bytes);
  if (exists) temporary.TakeAttributes(attributes);
  if (const DWORD error = temporary.TakePlaceOf(target, exists); error != 0) {
    // A page we may write but not replace (no right to delete it) is rewritten.
    temporary.Remove();
    if (exists && error == ERROR_ACCESS_DENIED) return WriteInPlace(target, bytes, examined);
    Fail(error);
  }
}

}  // namespace page
