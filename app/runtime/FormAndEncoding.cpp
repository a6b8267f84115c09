/*
 * Chooses a page's encoding, reading the file it would replace unless the user has picked one.
 */
#include "runtime/FormAndEncoding.h"

#include <QFileInfo>
#include <optional>

#include "runtime/ExistingPageEncoding.h"

page::PageEncoding EncodingForName(const FormAndEncoding& held, const QString& path,
                                   const QString& suffix) {
  if (held.encodingPicked) return held.encoding;
  std::optional<page::PageEncoding> existing = EncodingOfFile(path);
  // With suffix "htm", "/site/5月" is tried first, then "/site/5月.htm".
  if (!existing && QFileInfo(path).suffix().isEmpty()) {
    existing = EncodingOfFile(path + QLatin1Char('.') + suffix);
  }
  return existing.value_or(held.encoding);
}
