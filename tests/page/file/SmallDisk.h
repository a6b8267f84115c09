#ifndef TESTS_PAGE_FILE_SMALLDISK_H_
#define TESTS_PAGE_FILE_SMALLDISK_H_

#include <filesystem>
#include <string>

// A disk that fills up, for the full-disk tests (Linux, root): a tmpfs in a
// private mount namespace of the calling process, so nothing outlives it. Call
// it in a ChildProcess.

// Mounts a tmpfs with `options` (size=64k, ...) at `mountPoint`. Returns an
// empty string, or why no disk could be had.
[[nodiscard]] std::string MountSmallDisk(const std::filesystem::path& mountPoint,
                                         const std::string& options);

// Writes a filler file into `folder` until its disk has no block left.
void FillDisk(const std::filesystem::path& folder);

#endif  // TESTS_PAGE_FILE_SMALLDISK_H_
