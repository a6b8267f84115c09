#include "OpenedPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "page/PageReader.h"

namespace {

// Why a file that is no folder cannot be read, in the user's words.
const char* ReadFault(const QFileInfo& info) {
  if (!info.exists()) return "が見つかりません。";
  if (!info.isReadable()) return "を読む権限がありません。";
  return "を読めません。";
}

}  // namespace

page::PageRequest ReadPageFile(const QString& path, const std::array<std::string, 7>& dayNames,
                               const std::array<std::string, 7>& fullDayNames) {
  const std::string name = QDir::toNativeSeparators(path).toStdString();
  const QFileInfo info(path);
  if (info.isDir()) {
    throw page::PageReadError("「" + name +
                              "」はフォルダーです。ページのファイルを選んでください。");
  }
  QFile file(path);
  // One byte more than any page tells a larger file without reading all of it.
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly))
    bytes = file.read(static_cast<qint64>(page::kLargestPage) + 1);
  if (!file.isOpen() || file.error() != QFileDevice::NoError) {
    throw page::PageReadError("「" + name + "」" + ReadFault(info));
  }
  return page::ReadPage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        name, dayNames, fullDayNames);
}
