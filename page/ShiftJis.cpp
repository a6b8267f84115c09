#include "page/ShiftJis.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "page/EncodingError.h"
#include "page/Utf8.h"

namespace page {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much of [in, in + left) as it can, appending to `out`. Returns
  // the errno that stopped it (EILSEQ or EINVAL), or 0 when all was converted.
  int Convert(const char*& in, std::size_t& left, std::string& out) {
    char buffer[4096];
    while (left > 0) {
      char* dst = buffer;
      std::size_t room = sizeof buffer;
      const std::size_t rc = iconv(cd_, const_cast<char**>(&in), &left, &dst, &room);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) return errno;
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

// glibc's converter drops the tag characters U+E0000-U+E007F without a word;
// they are no more writable than any other character code page 932 lacks.
// Returns where the first one starts, or npos.
std::size_t FirstTagCharacter(std::string_view utf8) {
  for (std::size_t at = utf8.find("\xF3\xA0"); at != std::string_view::npos;
       at = utf8.find("\xF3\xA0", at + 1)) {
    const auto third = static_cast<unsigned char>(at + 2 < utf8.size() ? utf8[at + 2] : 0);
    if ((third == 0x80 || third == 0x81) && Utf8SequenceLength(utf8.substr(at)) == 4) return at;
  }
  return std::string_view::npos;
}

// The error for the character at the start of `rest`: that character, or U+FFFD
// where no valid UTF-8 starts there.
EncodingError Unwritable(std::string_view rest) {
  const std::size_t length = Utf8SequenceLength(rest);
  return EncodingError(length != 0 ? std::string(rest.substr(0, length))
                                   : std::string(kReplacement));
}

}  // namespace

std::string EncodeShiftJis(std::string_view utf8) {
  Converter converter("CP932", "UTF-8");
  const std::size_t tag = FirstTagCharacter(utf8);
  const std::string_view convertible = utf8.substr(0, tag);
  std::string out;
  out.reserve(utf8.size());
  const char* in = convertible.data();
  std::size_t left = convertible.size();
  if (converter.Convert(in, left, out) != 0) throw Unwritable(std::string_view(in, left));
  if (tag != std::string_view::npos) throw Unwritable(utf8.substr(tag));
  return out;
}

std::string DecodeShiftJis(std::string_view sjis) {
  Converter converter("UTF-8", "CP932");
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  const char* in = sjis.data();
  std::size_t left = sjis.size();
  while (converter.Convert(in, left, out) != 0) {
    out.append(kReplacement);
    ++in;  // skip the offending byte and go on
    --left;
  }
  return out;
}

std::string PageInUtf8(std::string_view sjisPage) {
  return DecodeShiftJis(sjisPage);  // one conversion, the one the display uses
}

}  // namespace page
