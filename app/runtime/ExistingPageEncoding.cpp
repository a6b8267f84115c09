#include "runtime/ExistingPageEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

page::PageEncoding EncodingOfPage(QByteArrayView bytes, bool cut) {
  return page::EncodingOfPage(
      std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())), cut);
}

std::optional<page::PageEncoding> EncodingOfFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Enough to judge any page; a larger file is judged by its start.
  const QByteArray start = file.read(static_cast<qint64>(page::kLargestPage));
  return EncodingOfPage(start, !file.atEnd());
}
