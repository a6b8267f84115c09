#include <windows.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "page/InOutError.h"
#include "page/PageFile.h"
#include "page/TemporaryName.h"

namespace page {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxNameAttempts = 100;
// Another program (a browser, a virus scanner) may hold the page for a moment.
constexpr int kSharingRetries = 10;
constexpr auto kSharingPause = std::chrono::milliseconds(100);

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
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    if (!CloseHandle(handle)) FailWithLastError();
  }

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

void WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) FailWithLastError();
    bytes.remove_prefix(written);
  }
}

// Rewrites an existing page where it stands (a folder that allows no new file,
// a page with other names). Its space is reserved first, so a full disk fails
// while the page is still whole; only a crash in the middle can cost it.
void WriteInPlace(const fs::path& target, std::string_view bytes) {
  FileHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) FailWithLastError();
  FILE_ALLOCATION_INFO allocation{};
  allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(bytes.size());
  if (!SetFileInformationByHandle(file.Get(), FileAllocationInfo, &allocation, sizeof allocation) &&
      GetLastError() != ERROR_INVALID_PARAMETER && GetLastError() != ERROR_NOT_SUPPORTED &&
      GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) {  // where space cannot be reserved
    FailWithLastError();
  }
  WriteAll(file.Get(), bytes);
  if (!SetEndOfFile(file.Get()) || !FlushFileBuffers(file.Get())) FailWithLastError();
  file.Close();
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

// The new page on its way: a temporary file beside the target, removed unless
// it took the target's place.
class TemporaryFile {
 public:
  // Returns false with the last error set when the folder refuses it.
  bool Create(const fs::path& folder, const std::string& stem) {
    std::random_device random;
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
      const fs::path path = folder / PathFromUtf8(TemporaryName(stem, random()));
      const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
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
                 : MoveFileExW(path_.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
      if (moved) {
        path_.clear();
        return 0;
      }
      const DWORD error = GetLastError();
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
  fs::path path_;
  std::optional<FileHandle> file_;
};

}  // namespace

void WritePageFile(const fs::path& path, std::string_view bytes) {
  const fs::path target = ResolveLinks(path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND) FailWithLastError();
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) Fail(ERROR_ACCESS_DENIED);
  // A read-only page stays protected, as it would be against being truncated.
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) Fail(ERROR_ACCESS_DENIED);

  const fs::path folder = FolderOf(target);
  const std::string stem = TemporaryStem(Utf8Name(target));
  RemoveStaleTemporaries(folder, stem);
  if (exists) {
    // Every other name of a hard-linked page must see the new page too.
    const FileHandle page(CreateFileW(target.c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (page.IsOpen() && GetFileInformationByHandle(page.Get(), &information) &&
        information.nNumberOfLinks > 1) {
      return WriteInPlace(target, bytes);
    }
  }

  TemporaryFile temporary;
  if (!temporary.Create(folder, stem)) {
    const DWORD error = GetLastError();
    if (exists && error == ERROR_ACCESS_DENIED) return WriteInPlace(target, bytes);
    Fail(error);
  }
  temporary.Write(bytes);
  if (exists) temporary.TakeAttributes(attributes);
  if (const DWORD error = temporary.TakePlaceOf(target, exists); error != 0) {
    // A page we may write but not replace (no right to delete it) is rewritten.
    temporary.Remove();
    if (exists && error == ERROR_ACCESS_DENIED) return WriteInPlace(target, bytes);
    Fail(error);
  }
}

}  // namespace page
