// -----------------------------------------------------------------------------
// File: SingleLineValidator.h
// -----------------------------------------------------------------------------
//
// Single-line boxes: a paste keeps what comes before its first line break.

#ifndef APP_CONTROLS_SINGLELINEVALIDATOR_H_
#define APP_CONTROLS_SINGLELINEVALIDATOR_H_

#include <QString>
#include <QValidator>

class QLineEdit;

// A single-line box keeps only the part of a paste before its first line
// break, as single-line boxes do on every desktop, so the page never gets a
// line of its own from a box. Set on one box; it remembers that box's text to
// tell which part of a change was inserted.
class SingleLineValidator : public QValidator {
  Q_OBJECT

 public:
  SingleLineValidator(QLineEdit* box, QObject* parent);

  State validate(QString& input, int& pos) const override;

 protected:
  // Further rules of a derived validator, applied to the single-line text.
  virtual State ValidateLine(const QString&) const { return Acceptable; }

 private:
  mutable QString accepted_;  // the box's text as last accepted
};

#endif  // APP_CONTROLS_SINGLELINEVALIDATOR_H_
