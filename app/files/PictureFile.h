// -----------------------------------------------------------------------------
// File: PictureFile.h
// -----------------------------------------------------------------------------
//
// The page's picture as a PNG file that carries its rules: the rules comment
// a page ends with (page/RulesComment.h) in a text chunk of its own, and the
// month's notice text as the picture's description, which services read as
// its alt text. 開く reads the rules back from that chunk.

#ifndef APP_FILES_PICTUREFILE_H_
#define APP_FILES_PICTUREFILE_H_

#include <QByteArray>
#include <QImage>
#include <string>
#include <string_view>

#include "koyomi/BusinessDays.h"

// The text chunks' keys: the rules' a name of the program's, the description PNG's own.
inline constexpr char kPictureRulesKey[] = "MakeSorvane";
inline constexpr char kPictureDescriptionKey[] = "Description";

// The largest picture 開く reads: far above an A4 sheet at 300 dpi.
inline constexpr std::size_t kLargestPicture = 64 * 1024 * 1024;

// `picture` as PNG bytes by Qt's own writer, with `rulesComment` (UTF-8) and
// `description` in text chunks, each left out when empty. Throws
// std::runtime_error with the Japanese message when it cannot be made.
[[nodiscard]] QByteArray PictureBytes(QImage picture, const std::string& rulesComment,
                                      const std::string& description);

// Whether `bytes` start as a PNG file does.
[[nodiscard]] bool IsPicture(std::string_view bytes);

// The text of `bytes`' chunk `key`, UTF-8; empty when it has none.
[[nodiscard]] std::string PictureText(const QByteArray& bytes, const char* key);

// The rules a picture of this program's holds. Throws page::PageReadError
// naming the file `name` for bytes that are no PNG, a picture without the
// rules' chunk, and a chunk whose comment cannot be read.
[[nodiscard]] koyomi::BusinessRules ReadPictureRules(std::string_view bytes,
                                                     const std::string& name);

#endif  // APP_FILES_PICTUREFILE_H_
