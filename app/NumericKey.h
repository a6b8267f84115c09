#ifndef APP_NUMERICKEY_H_
#define APP_NUMERICKEY_H_

#include <QChar>

// The key filter of the numeric boxes: backspace (8), code 16 and the digits
// 0-9 pass; any other character becomes 0, which inserts nothing.
inline void FilterNumericKey(QChar& key) {
  const char16_t c = key.unicode();
  if (c == 8 || c == 16 || (c >= u'0' && c <= u'9')) return;
  key = QChar(0);
}

#endif  // APP_NUMERICKEY_H_
