#ifndef APP_SHIFTJISLENGTHVALIDATOR_H_
#define APP_SHIFTJISLENGTHVALIDATOR_H_

#include <QValidator>

// Refuses an edit that would make a box's text longer than `maxBytes` bytes
// in Shift_JIS, the length the page file will hold. A character Shift_JIS
// cannot hold counts as two bytes here; writing the page reports it.
class ShiftJisLengthValidator : public QValidator {
  Q_OBJECT

 public:
  ShiftJisLengthValidator(int maxBytes, QObject* parent);

  static int ByteLength(const QString& text);

  State validate(QString& input, int& pos) const override;

 private:
  int maxBytes_;
};

#endif  // APP_SHIFTJISLENGTHVALIDATOR_H_
