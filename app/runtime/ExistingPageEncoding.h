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

#include "page/encoding/PageEncoding.h"

// page::EncodingOfPage (page/encoding/PageEncoding.h) of Qt's bytes.
[[nodiscard]] page::PageEncoding EncodingOfPage(QByteArrayView bytes, bool cut = false);

// The encoding of the file at `path` by its first page::kLargestPage bytes, or nothing when
// no regular file can be read there.
[[nodiscard]] std::optional<page::PageEncoding> EncodingOfFile(const QString& path);

#endif  // APP_RUNTIME_EXISTINGPAGEENCODING_H_
