#include "page/ShiftJis.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "page/EncodingError.h"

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

// Length of the UTF-8 sequence that starts with `lead`, 0 if it cannot start one.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string EncodeShiftJis(std::string_view utf8) {
  Converter converter("CP932", "UTF-8");
  std::string out;
  out.reserve(utf8.size());
  const char* in = utf8.data();
  std::size_t left = utf8.size();
  if (converter.Convert(in, left, out) != 0) {
    const std::size_t length = Utf8Length(static_cast<unsigned char>(*in));
    const bool whole = length != 0 && length <= left;
    throw EncodingError(whole ? std::string(in, length) : std::string(kReplacement));
  }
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

}  // namespace page
