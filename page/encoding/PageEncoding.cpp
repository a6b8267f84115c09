#include "page/encoding/PageEncoding.h"

#include <algorithm>

#include "page/encoding/Utf8.h"

namespace page {

PageEncoding EncodingOfPage(const std::string_view bytes, const bool cut) {
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](const char byte) {
    return (static_cast<unsigned char>(byte) & 0x80) == 0;
  });
  // Stray bytes, overlong forms and surrogates make it Shift_JIS; a character
  // cut by the end of what was read does not.
  return !ascii && IsValidUtf8(bytes, cut) ? PageEncoding::kUtf8 : PageEncoding::kShiftJis;
}

}  // namespace page
