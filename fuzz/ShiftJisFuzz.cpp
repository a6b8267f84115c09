// Fuzzes the Shift_JIS conversion both ways: the input is taken as UTF-8 text
// to encode and as Shift_JIS bytes to decode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzProperty.h"
#include "page/encoding/EncodingError.h"
#include "page/encoding/ShiftJis.h"
#include "page/encoding/Utf8.h"

namespace {

// Characters that share their Shift_JIS bytes with another one (the JIS and the
// Microsoft forms): they come back as the other form.
constexpr std::u32string_view kSharedForms =
    U"\u00A2\u00A3\u00A5\u00AC\u2014\u2015\u2016\u203E"
    U"\u2212\u2225\u301C\uFF0D\uFF5E\uFFE0\uFFE1\uFFE2";

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = page::Utf8SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

bool HasSharedForm(std::string_view utf8) {
  for (const char32_t c : kSharedForms) {
    char bytes[4];
    std::size_t n = 0;
    if (c < 0x800) {
      bytes[n++] = static_cast<char>(0xC0 | (c >> 6));
    } else {
      bytes[n++] = static_cast<char>(0xE0 | (c >> 12));
      bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
    if (utf8.find(std::string_view(bytes, n)) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::string decoded = page::DecodeShiftJis(input);
  Check(IsValidUtf8(decoded), "decoding always gives valid UTF-8");

  std::string sjis;
  try {
    sjis = page::EncodeShiftJis(input);
  } catch (const page::EncodingError&) {
    return 0;  // refused with the one error it may throw; anything else aborts
  }
  Check(IsValidUtf8(input), "only valid UTF-8 encodes");
  const std::string back = page::DecodeShiftJis(sjis);
  Check(page::EncodeShiftJis(back) == sjis, "decoded text encodes to the same bytes");
  Check(HasSharedForm(input) || back == input, "a text that encodes decodes to itself");
  return 0;
}
