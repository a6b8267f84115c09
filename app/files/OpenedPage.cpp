#include "OpenedPage.h"

#include <QDir>
#include <QFileInfo>

#include "PageFileRead.h"
#include "PictureFile.h"
#include "page/PageReader.h"
#include "page/RulesCommentSearch.h"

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

// One byte more than any page (or picture) tells a larger file without reading all of it.
std::string PageBytes(const QString& path, const std::string& name,
                      std::size_t largest = page::kLargestPage) {
  FileBytes file = ReadRegularFile(path, largest + 1);
  if (file.fault != FileReadFault::kNone) {
    throw page::PageReadError("「" + name + "」" + FaultText(file.fault, path));
  }
  return std::move(file.bytes);
}

}  // namespace

page::PageRequest ReadPageFile(const QString& path, const std::array<std::string, 7>& dayNames,
                               const std::array<std::string, 7>& fullDayNames) {
  const std::string name = QDir::toNativeSeparators(path).toStdString();
  return page::ReadPage(PageBytes(path, name), name, dayNames, fullDayNames);
}

OpenedFile OpenPageFile(const QString& path, const std::array<std::string, 7>& dayNames,
                        const std::array<std::string, 7>& fullDayNames) {
  const std::string name = QDir::toNativeSeparators(path).toStdString();
  const std::string bytes = PageBytes(path, name);
  // A picture of the program's carries its rules, and no settings of a page.
  if (IsPicture(bytes)) {
    return {std::nullopt,
            ReadPictureRules(
                bytes.size() > page::kLargestPage ? PageBytes(path, name, kLargestPicture) : bytes,
                name)};
  }
  try {
    return {page::ReadPage(bytes, name, dayNames, fullDayNames), {}};
  } catch (const page::PageReadError&) {
    // Binary data and files too large for a page are no text to search.
    if (bytes.size() > page::kLargestPage || bytes.find('\0') != std::string::npos) throw;
    const std::optional<koyomi::BusinessRules> rules =
        page::FindRulesComment(bytes, page::RulesSource::kFile, name);
    if (!rules) throw;
    return {std::nullopt, *rules};
  }
}
