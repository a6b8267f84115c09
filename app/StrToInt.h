#ifndef APP_STRTOINT_H_
#define APP_STRTOINT_H_

#include <QString>

// Reads `text` as a decimal integer: an optional sign and digits, nothing else.
// Throws ConvertError "'<text>' は整数ではありません" for an empty text, any
// other character, or a value outside int.
int StrToInt(const QString& text);

#endif  // APP_STRTOINT_H_
