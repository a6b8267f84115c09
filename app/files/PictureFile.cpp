/*
 * Writes an image as a PNG with texts inside it, and gets the rules back out of such a file.
 * PictureBytes stores each text under its key; ReadPictureRules decodes the image, takes the text
 * under the rules' key and hands it to page::FindRulesComment. If that key changes, pictures
 * written before no longer give their rules.
 */
#include "PictureFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLatin1String>
#include <optional>
#include <stdexcept>

#include "page/PageReader.h"
#include "page/RulesCommentSearch.h"

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

}  // namespace

// The image is taken by value, so the texts set here stay off the caller's own.
QByteArray PictureBytes(QImage picture, const std::string& rulesComment,
                        const std::string& description) {
  if (!rulesComment.empty())
    picture.setText(QLatin1String(kPictureRulesKey), QString::fromStdString(rulesComment));
  if (!description.empty())
    picture.setText(QLatin1String(kPictureDescriptionKey), QString::fromStdString(description));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture)) {
    throw std::runtime_error("画像を作れませんでした（" + writer.errorString().toStdString() +
                             "）。");
  }
  return bytes;
}

// Only the start is compared: a damaged PNG passes here and fails when decoded.
bool IsPicture(std::string_view bytes) {
  return bytes.starts_with(kPngSignature);
}

namespace {

// The picture decoded, with its text chunks as written: Qt's reader gives
// them whole only with the image (its description option folds their lines).
QImage Decoded(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  return reader.read();
}

}  // namespace

// Bytes that do not decode give a null image, whose text is empty.
std::string PictureText(const QByteArray& bytes, const char* key) {
  return Decoded(bytes).text(QLatin1String(key)).toStdString();
}

koyomi::BusinessRules ReadPictureRules(std::string_view bytes, const std::string& name) {
  const std::string quoted = "「" + name + "」";
  // Checked before the bytes are copied and decoded. Exactly 67108864 bytes pass and one more is
  // refused, which is why OpenPageFile reads up to one byte past the limit.
  if (bytes.size() > kLargestPicture) {
    throw page::PageReadError(quoted +
                              "は 64 MiB より大きく、このプログラムの画像ではありません。");
  }
  const QImage picture =
      IsPicture(bytes) ? Decoded(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))
                       : QImage();
  if (picture.isNull()) throw page::PageReadError(quoted + "は PNG 画像として読めません。");
  const std::string text = picture.text(QLatin1String(kPictureRulesKey)).toStdString();
  // A missing chunk skips the search and ends in the same error as a text without a rules comment.
  const std::optional<koyomi::BusinessRules> rules =
      text.empty() ? std::nullopt : page::FindRulesComment(text, page::RulesSource::kFile, name);
  if (!rules) {
    throw page::PageReadError(quoted +
                              "は営業日の規則を持たない画像です。Make Sorvane "
                              "が営業日を示して書き出した画像を選んでください。");
  }
  return *rules;
}
