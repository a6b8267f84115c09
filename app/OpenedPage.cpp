#include "OpenedPage.h"

#include <QDir>
#include <QFileInfo>

#include "PageFileRead.h"
#include "page/PageReader.h"

namespace {

// Why a file cannot be taken for a page, in the user's words, after its name.
std::string FaultText(const FileReadFault fault, const QString& path) {
  switch (fault) {
    case FileReadFault::kNone:
      break;
    case FileReadFault::kMissing:
      return "が見つかりません。";
    case FileReadFault::kClosedFolder:
      return "のあるフォルダー「" +
             QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toStdString() +
             "」に入る権限がありません。";
    case FileReadFault::kNoPermission:
      return "を読む権限がありません。";
    case FileReadFault::kFolder:
      return "はフォルダーです。ページのファイルを選んでください。";
    case FileReadFault::kPipe:
      return "は名前付きパイプで、ファイルではありません。ページのファイルを選んでください。";
    case FileReadFault::kSocket:
      return "はソケットで、ファイルではありません。ページのファイルを選んでください。";
    case FileReadFault::kDevice:
      return "はデバイスで、ファイルではありません。ページのファイルを選んでください。";
    case FileReadFault::kUnreadable:
      return "を読めません。";
  }
  return {};
}

}  // namespace

page::PageRequest ReadPageFile(const QString& path, const std::array<std::string, 7>& dayNames,
                               const std::array<std::string, 7>& fullDayNames) {
  const std::string name = QDir::toNativeSeparators(path).toStdString();
  // One byte more than any page tells a larger file without reading all of it.
  const FileBytes file = ReadRegularFile(path, page::kLargestPage + 1);
  if (file.fault != FileReadFault::kNone) {
    throw page::PageReadError("「" + name + "」" + FaultText(file.fault, path));
  }
  return page::ReadPage(file.bytes, name, dayNames, fullDayNames);
}
