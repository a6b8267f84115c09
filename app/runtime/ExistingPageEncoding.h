// -----------------------------------------------------------------------------
// File: ExistingPageEncoding.h
// -----------------------------------------------------------------------------
//
// The encoding a page that is already on disk is written in, so that replacing
// it keeps its encoding.

#ifndef APP_RUNTIME_EXISTINGPAGEENCODING_H_
#define APP_RUNTIME_EXISTINGPAGEENCODING_H_

#include <QByteArrayView>
#include <QString>
#include <optional>

#include "page/PageRequest.h"

// UTF-8 when `bytes` are valid UTF-8 and hold at least one non-ASCII byte;
// Shift_JIS otherwise (plain ASCII reads the same in both). With `cut` the
// bytes are the start of a longer file, and a sequence cut at their end is no
// fault.
[[nodiscard]] page::PageEncoding EncodingOfPage(QByteArrayView bytes, bool cut = false);

// The encoding of the file at `path` by its first megabyte, or nothing when
// no regular file can be read there.
[[nodiscard]] std::optional<page::PageEncoding> EncodingOfFile(const QString& path);

#endif  // APP_RUNTIME_EXISTINGPAGEENCODING_H_
