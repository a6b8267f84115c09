#include "controls/SingleLineValidator.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace {

qsizetype CharacterCount(QStringView text) {
  return text.toUcs4().size();  // a lone surrogate counts as one, as U+FFFD
}

// The UTF-16 length of the first `count` characters of `text`, a surrogate
// pair never cut.
qsizetype LengthOfFirst(QStringView text, qsizetype count) {
  qsizetype length = 0;
  for (; count > 0 && length < text.size(); --count) {
    const bool pair = text[length].isHighSurrogate() && length + 1 < text.size() &&
                      text[length + 1].isLowSurrogate();
    length += pair ? 2 : 1;
  }
  return length;
}

}  // namespace

SingleLineValidator::SingleLineValidator(QLineEdit* box, QObject* parent, int maxCharacters)
    : QValidator(parent), maxCharacters_(maxCharacters), accepted_(box->text()) {
  if (maxCharacters_ > 0) box->setMaxLength(2 * maxCharacters_);
}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
  // What the change inserted lies between the parts it kept of the old text.
  const auto limit = std::min(input.size(), accepted_.size());
  qsizetype prefix = 0;
  while (prefix < limit && input[prefix] == accepted_[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < limit - prefix &&
         input[input.size() - 1 - suffix] == accepted_[accepted_.size() - 1 - suffix]) {
    ++suffix;
  }
  // A character of two UTF-16 units is inserted whole, never half of it.
  if (prefix > 0 && input[prefix - 1].isHighSurrogate()) --prefix;
  if (suffix > 0 && input[input.size() - suffix].isLowSurrogate()) --suffix;
  const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
  qsizetype kept = inserted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (kept < 0) kept = inserted.size();
  if (maxCharacters_ > 0) {
    const qsizetype room = maxCharacters_ - CharacterCount(QStringView(input).left(prefix)) -
                           CharacterCount(QStringView(input).right(suffix));
    kept = LengthOfFirst(QStringView(inserted).left(kept), std::max<qsizetype>(room, 0));
  }
  QString line = input;
  if (kept < inserted.size()) {
    line = input.left(prefix + kept) + input.right(suffix);
    pos = static_cast<int>(prefix + kept);
  }
  // A line break that got in by another way (a program's setText) ends the text too.
  if (const qsizetype stray = line.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
      stray >= 0) {
    line.truncate(stray);
    pos = std::min(pos, static_cast<int>(stray));
  }
  // A text set whole keeps as many characters as the box holds.
  if (maxCharacters_ > 0 && CharacterCount(line) > maxCharacters_) {
    line.truncate(LengthOfFirst(line, maxCharacters_));
    pos = std::min(pos, static_cast<int>(line.size()));
  }
  const State state = ValidateLine(line);
  if (state == Invalid) return Invalid;
  input = line;
  accepted_ = line;
  return state;
}
