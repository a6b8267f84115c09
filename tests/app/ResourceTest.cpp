// The Windows resources that makesorvane.exe carries, read back from a program
// built with the same resource script, as Explorer reads them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Asks for the size first and then fills a buffer of that size. A size of 0 and a failed read both
// end as an empty vector, so the caller has one thing to check.
std::vector<char> OwnVersionInfo() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD ignored = 0;
  std::vector<char> data(GetFileVersionInfoSizeW(path, &ignored));
  if (data.empty() || !GetFileVersionInfoW(path, 0, static_cast<DWORD>(data.size()), data.data())) {
    data.clear();
  }
  return data;
}

// The value found points into info, so it is copied out before returning. A missing value gives an
// empty string.
std::string StringValue(std::vector<char>& info, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  // The language and code page are part of the key, so strings stored under another pair are not
  // found.
  const std::wstring key = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
  if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return {};
  const std::wstring wide(static_cast<const wchar_t*>(value), length - 1);
  return {wide.begin(), wide.end()};  // the values are ASCII
}

TEST(ResourceTest, VersionResourceCarriesTheProjectVersion) {
  std::vector<char> info = OwnVersionInfo();
  ASSERT_FALSE(info.empty()) << "no version resource";
  void* fixed = nullptr;
  UINT length = 0;
  // The root block holds the fixed version numbers.
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &fixed, &length));
  const auto* version = static_cast<const VS_FIXEDFILEINFO*>(fixed);
  const std::string file = std::to_string(HIWORD(version->dwFileVersionMS)) + "." +
                           std::to_string(LOWORD(version->dwFileVersionMS)) + "." +
                           std::to_string(HIWORD(version->dwFileVersionLS)) + "." +
                           std::to_string(LOWORD(version->dwFileVersionLS));
  EXPECT_EQ(file, SORVANE_VERSION);
  EXPECT_EQ(version->dwProductVersionMS, version->dwFileVersionMS);
  EXPECT_EQ(version->dwProductVersionLS, version->dwFileVersionLS);
  EXPECT_EQ(StringValue(info, L"FileVersion"), SORVANE_VERSION);
  EXPECT_EQ(StringValue(info, L"ProductVersion"), SORVANE_VERSION);
}

// Saves of pages past MAX_PATH work where the system allows long paths.
TEST(ResourceTest, ManifestDeclaresLongPathAwareness) {
  const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr) << "no application manifest";  // 24: RT_MANIFEST
  const HGLOBAL loaded = LoadResource(nullptr, found);
  ASSERT_NE(loaded, nullptr);
  // A resource has no closing null, so its size sets the string's end.
  const std::string manifest(static_cast<const char*>(LockResource(loaded)),
                             SizeofResource(nullptr, found));
  // Searched letter by letter, so other spacing in the manifest fails too.
  EXPECT_NE(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                          "WindowsSettings\">true</longPathAware>"),
            std::string::npos)
      << manifest;
}

TEST(ResourceTest, ProgramIconIsThere) {
  EXPECT_NE(FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)), nullptr)
      << "no icon group 1";  // 14: RT_GROUP_ICON
}

}  // namespace
