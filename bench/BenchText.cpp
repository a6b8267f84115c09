/*
 * Repeats one encoded sample and cuts it to size.
 */
#include "BenchText.h"

#include "page/encoding/ShiftJis.h"

std::string MixedShiftJisText(std::size_t size) {
  const std::string sample = page::EncodeShiftJis(
      "ｶﾞｲﾄﾞﾌﾞｯｸ 2024年 5月 Calendar *+/? ﾊﾟｰﾃｨｰ ｳﾞｧｲｵﾘﾝ 日月火水木金土 ｱｲｳｴｵ ");
  std::string text;
  text.reserve(size + sample.size());
  while (text.size() < size) text += sample;
  // The cut may split a double-byte character.
  text.resize(size);
  return text;
}
