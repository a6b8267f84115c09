#include "runtime/ExistingPageEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string_view>

#include "page/encoding/Utf8.h"

namespace {
// Enough to judge any page; a larger file is judged by its start.
constexpr qint64 kBytesJudged = 1 << 20;
}  // namespace

page::PageEncoding EncodingOfPage(QByteArrayView bytes, bool cut) {
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) == 0; });
  if (ascii) return page::PageEncoding::kShiftJis;
  // Stray bytes, overlong forms and surrogates make it Shift_JIS; a character
  // cut by the end of what was read does not.
  const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
  return page::IsValidUtf8(text, cut) ? page::PageEncoding::kUtf8 : page::PageEncoding::kShiftJis;
}

std::optional<page::PageEncoding> EncodingOfFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray start = file.read(kBytesJudged);
  return EncodingOfPage(start, !file.atEnd());
}
