// -----------------------------------------------------------------------------
// File: PageFileRead.h
// -----------------------------------------------------------------------------
//
// A file's bytes for the open command, read without waiting on anything: what
// is no regular file (a named pipe, a socket, a device) is refused before a
// byte is read, as opening one for reading could wait until another program
// writes to it. One source per platform (PageFileReadPosix.cpp,
// PageFileReadWindows.cpp).

#ifndef APP_FILES_PAGEFILEREAD_H_
#define APP_FILES_PAGEFILEREAD_H_

#include <QString>
#include <cstddef>
#include <string>

// Why a file could not be read.
enum class FileReadFault {
  kNone,
  kMissing,       // no such file
  kClosedFolder,  // a folder on the way may not be entered
  kNoPermission,  // the file may not be read
  kFolder,
  kPipe,    // a named pipe (FIFO)
  kSocket,  // a socket
  kDevice,  // a device (a terminal, a disk, NUL, CON)
  kUnreadable,
};

struct FileBytes {
  FileReadFault fault = FileReadFault::kNone;
  std::string bytes;  // at most `limit` bytes of the file when fault is kNone
};

// Reads at most `limit` bytes of the regular file at `path`.
[[nodiscard]] FileBytes ReadRegularFile(const QString& path, std::size_t limit);

#endif  // APP_FILES_PAGEFILEREAD_H_
