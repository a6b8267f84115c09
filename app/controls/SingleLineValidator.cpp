#include "controls/SingleLineValidator.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

SingleLineValidator::SingleLineValidator(QLineEdit* box, QObject* parent)
    : QValidator(parent), accepted_(box->text()) {}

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
  const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
  const qsizetype lineBreak = inserted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  QString line = input;
  if (lineBreak >= 0) {
    line = input.left(prefix + lineBreak) + input.right(suffix);
    pos = static_cast<int>(prefix + lineBreak);
  }
  // A line break that got in by another way (a program's setText) ends the text too.
  if (const qsizetype stray = line.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
      stray >= 0) {
    line.truncate(stray);
    pos = std::min(pos, static_cast<int>(stray));
  }
  const State state = ValidateLine(line);
  if (state == Invalid) return Invalid;
  input = line;
  accepted_ = line;
  return state;
}
