#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "page/encoding/CodePage932.h"
#include "page/encoding/Utf8.h"

namespace page::cp932 {
namespace {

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
      // POSIX says char**; some libiconv builds say const char**: both take this.
      const std::size_t rc = iconv(cd_, const_cast<char**>(&in), &left, &dst, &room);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) return errno;
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

constexpr std::string_view kReplacement = "\uFFFD";

}  // namespace

std::size_t EncodeInto(std::string_view utf8, std::string& out) {
  Converter converter("CP932", "UTF-8");
  const char* in = utf8.data();
  std::size_t left = utf8.size();
  if (converter.Convert(in, left, out) != 0) return static_cast<std::size_t>(in - utf8.data());
  return std::string_view::npos;
}

std::vector<Unencodable> EncodeAvailableInto(std::string_view utf8, std::string& out) {
  // glibc converts a few thousand characters ahead of one that fails and
  // converts them again after it; in short pieces, a text full of characters
  // without bytes costs little more than one without. Code page 932 has nothing
  // beyond U+FFFF, so four-byte sequences (and bytes from 0xF5 on, which start
  // none) never reach the converter.
  constexpr std::size_t kPiece = 64;
  const auto beyondTheBmp = [&](std::size_t i) {
    return static_cast<unsigned char>(utf8[i]) >= 0xF0;
  };
  Converter converter("CP932", "UTF-8");
  std::vector<Unencodable> leftOut;
  std::size_t at = 0;
  while (at < utf8.size()) {
    if (beyondTheBmp(at)) {
      leftOut.push_back({at, out.size()});
      at += std::max<std::size_t>(Utf8SequenceLength(utf8.substr(at)), 1);
      continue;
    }
    std::size_t end = at + 1;
    while (end < utf8.size() && !beyondTheBmp(end) &&
           (end - at < kPiece || (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)) {
      ++end;
    }
    const char* in = utf8.data() + at;
    std::size_t left = end - at;
    while (converter.Convert(in, left, out) != 0) {
      const std::size_t offset = static_cast<std::size_t>(in - utf8.data());
      leftOut.push_back({offset, out.size()});
      // The same converter goes on after it; a cut sequence is left out whole.
      const std::size_t length =
          std::min(left, std::max<std::size_t>(Utf8SequenceLength(utf8.substr(offset)), 1));
      in += length;
      left -= length;
    }
    at = end;
  }
  return leftOut;
}

namespace {

void DecodeWith(Converter& converter, std::string_view sjis, std::string& out) {
  const char* in = sjis.data();
  std::size_t left = sjis.size();
  while (converter.Convert(in, left, out) != 0) {
    out.append(kReplacement);
    ++in;  // skip the offending byte and go on
    --left;
  }
}

}  // namespace

std::vector<std::size_t> DecodeRunsInto(std::string_view sjis,
                                        const std::vector<std::size_t>& runEnds, std::string& out) {
  Converter converter("UTF-8", "CP932");
  std::vector<std::size_t> outEnds;
  outEnds.reserve(runEnds.size());
  std::size_t start = 0;
  for (const std::size_t end : runEnds) {
    DecodeWith(converter, sjis.substr(start, end - start), out);
    outEnds.push_back(out.size());
    start = end;
  }
  DecodeWith(converter, sjis.substr(start), out);
  return outEnds;
}

void DecodeInto(std::string_view sjis, std::string& out) {
  Converter converter("UTF-8", "CP932");
  DecodeWith(converter, sjis, out);
}

}  // namespace page::cp932
