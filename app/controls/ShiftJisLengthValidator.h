// -----------------------------------------------------------------------------
// File: ShiftJisLengthValidator.h
// -----------------------------------------------------------------------------
//
// A box's length limit in Shift_JIS bytes.

#ifndef APP_CONTROLS_SHIFTJISLENGTHVALIDATOR_H_
#define APP_CONTROLS_SHIFTJISLENGTHVALIDATOR_H_

#include "controls/SingleLineValidator.h"

// Refuses an edit that would make a box's text longer than `maxBytes` bytes
// in Shift_JIS, the length the page file will hold. A character Shift_JIS
// cannot hold counts as two bytes here; writing the page reports it. Like
// every box, it keeps one line only.
class ShiftJisLengthValidator : public SingleLineValidator {
  Q_OBJECT

 public:
  ShiftJisLengthValidator(int maxBytes, QLineEdit* box);

  static int ByteLength(const QString& text);

 protected:
  State ValidateLine(const QString& line) const override;

 private:
  int maxBytes_;
};

#endif  // APP_CONTROLS_SHIFTJISLENGTHVALIDATOR_H_
