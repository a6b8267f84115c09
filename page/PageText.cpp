#include "page/PageText.h"

#include "henkan/HenkanJ.h"
#include "page/encoding/EncodingError.h"
#include "page/encoding/ShiftJis.h"
#include "page/encoding/Utf8.h"

namespace page {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

std::string ShiftJisText(std::string_view utf8, bool fullWidth) {
  const std::string sjis = EncodeShiftJis(utf8);
  return fullWidth ? HenkanJ::HanToZen(sjis) : sjis;
}

// The UTF-8 page keeps what Shift_JIS cannot hold and treats the rest exactly
// as the Shift_JIS page does, so a text Shift_JIS holds reads the same in both.
std::string Utf8Text(std::string_view utf8, bool fullWidth) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    std::string_view run = utf8, kept;
    try {
      out.append(DecodeShiftJis(ShiftJisText(run, fullWidth)));
    } catch (const EncodingError& error) {
      // The character named is the first one Shift_JIS cannot hold, so its
      // first occurrence is where the encodable run ends.
      const std::size_t end = utf8.find(error.Character());
      if (end == std::string_view::npos) {
        out.append(utf8);  // cannot happen for valid UTF-8; keep the text as typed
        break;
      }
      run = utf8.substr(0, end);
      kept = utf8.substr(end, error.Character().size());
      out.append(DecodeShiftJis(ShiftJisText(run, fullWidth)));
      out.append(kept);
    }
    utf8.remove_prefix(run.size() + kept.size());
  }
  return out;
}

}  // namespace

std::string PageText(std::string_view utf8, PageEncoding encoding, bool fullWidth) {
  return encoding == PageEncoding::kShiftJis ? ShiftJisText(utf8, fullWidth)
                                             : Utf8Text(utf8, fullWidth);
}

std::string BoxText(PageBox box, std::string_view utf8, PageEncoding encoding, bool fullWidth) {
  if (encoding == PageEncoding::kUtf8 && !IsValidUtf8(utf8)) {
    throw BoxEncodingError(box, std::string(kReplacement), encoding);
  }
  try {
    return PageText(utf8, encoding, fullWidth);
  } catch (const EncodingError& error) {
    throw BoxEncodingError(box, error.Character(), encoding);
  }
}

std::string FixedText(std::string_view utf8, PageEncoding encoding) {
  return encoding == PageEncoding::kShiftJis ? EncodeShiftJis(utf8) : std::string(utf8);
}

}  // namespace page
