#include "runtime/ExistingPageEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace {
// Enough to judge any page; a larger file is judged by its start.
constexpr qint64 kBytesJudged = 1 << 20;
}  // namespace

page::PageEncoding EncodingOfPage(QByteArrayView bytes, bool cut) {
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) == 0; });
  if (ascii) return page::PageEncoding::kShiftJis;
  // Qt's decoder refuses stray bytes, overlong forms and surrogates. Without
  // Flag::Stateless it keeps a sequence cut at the end pending instead of failing.
  QStringDecoder decoder(QStringDecoder::Utf8,
                         cut ? QStringDecoder::Flag::Default : QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  return decoder.hasError() ? page::PageEncoding::kShiftJis : page::PageEncoding::kUtf8;
}

std::optional<page::PageEncoding> EncodingOfFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray start = file.read(kBytesJudged);
  return EncodingOfPage(start, !file.atEnd());
}
