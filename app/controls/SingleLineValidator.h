// -----------------------------------------------------------------------------
// File: SingleLineValidator.h
// -----------------------------------------------------------------------------
//
// Single-line boxes: a paste keeps what comes before its first line break, and
// no more characters than the box holds.

#ifndef APP_CONTROLS_SINGLELINEVALIDATOR_H_
#define APP_CONTROLS_SINGLELINEVALIDATOR_H_

#include <QString>
#include <QValidator>

class QLineEdit;

// A single-line box keeps only the part of a paste before its first line
// break, as single-line boxes do on every desktop, so the page never gets a
// line of its own from a box. Set on one box; it remembers that box's text to
// tell which part of a change was inserted.
//
// With `maxCharacters` above 0 the box holds that many characters (code points,
// as the page counts them): what a change inserts beyond them is cut off. The
// box's own limit counts UTF-16 units, which would hold half as many emoji and
// could cut one in half, so it is raised to let the validator decide.
class SingleLineValidator : public QValidator {
  Q_OBJECT

 public:
  SingleLineValidator(QLineEdit* box, QObject* parent, int maxCharacters = 0);

  State validate(QString& input, int& pos) const override;

 protected:
  // Further rules of a derived validator, applied to the single-line text.
  virtual State ValidateLine(const QString&) const { return Acceptable; }

 private:
  const int maxCharacters_;   // 0: no limit
  mutable QString accepted_;  // the box's text as last accepted
};

#endif  // APP_CONTROLS_SINGLELINEVALIDATOR_H_
