#ifndef TESTS_PAGE_FILE_FOLDERFIXTURE_H_
#define TESTS_PAGE_FILE_FOLDERFIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "page/file/InOutError.h"
#include "page/file/PageFile.h"

// The messages of the errors the page writer reports.
inline const std::string kAccessDenied = "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
inline const std::string kDiskFull = "ﾃﾞｨｽｸがいっぱいです";
inline const std::string kPathNotFound = "ﾊﾟｽが見つかりません";
inline const std::string kBadName = "ﾌｧｲﾙ名が無効です";

// Makes a file with `content` and permission bits `perms` (on Windows only the
// owner's write bit counts: without it the file is read-only).
inline void MakeFile(const std::filesystem::path& path, const std::string& content,
                     std::filesystem::perms perms) {
  std::ofstream(path, std::ios::binary) << content;
  std::filesystem::permissions(path, perms);
}

// The message of the error that writing `bytes` to `path` throws, or "" if it succeeds.
inline std::string WriteError(const std::filesystem::path& path, const std::string& bytes) {
  try {
    page::WritePageFile(path, bytes);
    return "";
  } catch (const page::InOutError& e) {
    return e.what();
  }
}

// A fresh folder for each test, readable by everyone (the unprivileged child
// must reach it), removed afterwards with whatever the test left in it.
class FolderFixture : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("sorvane-" + std::to_string(random()) + "-" + std::to_string(random()));
    ASSERT_TRUE(std::filesystem::create_directory(folder_));
    std::filesystem::permissions(folder_, std::filesystem::perms(0755));
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms(0755), ignored);
    std::filesystem::remove_all(folder_, ignored);
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }

  // Names in the folder, to see that no temporary file is left behind.
  std::size_t EntryCount() const {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder_), {}));
  }

  // The same names, for a failure message.
  std::string Names() const {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      names += entry.path().filename().string() + " ";
    }
    return names;
  }

  std::filesystem::path folder_;
};

// The page writer's tests, on every system and on POSIX systems alike (one
// fixture class, as gtest wants for one suite name).
class PageFileTest : public FolderFixture {};

#endif  // TESTS_PAGE_FILE_FOLDERFIXTURE_H_
