#include "henkan/HenkanJ.h"

#include <cstddef>

namespace HenkanJ {
namespace {

constexpr unsigned char kVoicedMark = 0xDE;         // ﾞ
constexpr unsigned char kSemiVoicedMark = 0xDF;     // ﾟ
constexpr std::uint16_t kKatakanaRow = 0x2500;      // JIS X 0208 row 5
constexpr std::uint16_t kAlnumRow = 0x2300;         // JIS X 0208 row 3: ０-９, Ａ-Ｚ, ａ-ｚ
constexpr std::uint16_t kSoundMarkOffset = 0x204D;  // ﾞ/ﾟ + this = ゛/゜ in JIS
constexpr std::uint16_t kFullWidthSemiVoiced = 0x212C;  // ゜

// ZenSymbol for every byte value, built once at compile time from the two
// symbol strings so the conversion does not search them byte by byte.
constexpr std::array<std::uint16_t, 256> MakeSymbolLookup() {
  std::array<std::uint16_t, 256> lookup{};
  for (std::size_t n = HanSymbols.size(); n-- > 0;) {  // backwards: first occurrence wins
    const auto han = static_cast<unsigned char>(HanSymbols[n]);
    lookup[han] = static_cast<std::uint16_t>(static_cast<unsigned char>(ZenSymbols[2 * n]) << 8 |
                                             static_cast<unsigned char>(ZenSymbols[2 * n + 1]));
  }
  return lookup;
}
constexpr std::array<std::uint16_t, 256> kSymbolLookup = MakeSymbolLookup();

constexpr bool IsHanKana(unsigned char b) {
  return (b >= 0xA6 && b <= 0xAF) || (b >= 0xB1 && b <= 0xDF);
}

constexpr bool IsHaRow(unsigned char b) {
  return b >= 0xCA && b <= 0xCE;
}  // ﾊ ﾋ ﾌ ﾍ ﾎ

constexpr bool IsAsciiAlnum(unsigned char b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

void AppendCode(std::string& out, std::uint16_t sjis) {
  out.push_back(static_cast<char>(sjis >> 8));
  out.push_back(static_cast<char>(sjis & 0xFF));
}

void AppendJis(std::string& out, std::uint16_t jis) {
  AppendCode(out, JisToSjis(jis));
}

}  // namespace

std::uint16_t JisToSjis(std::uint16_t jis) {
  const unsigned j1 = jis >> 8;
  const unsigned j2 = jis & 0xFF;
  const unsigned lead = (j1 + 1) / 2 + (j1 <= 0x5E ? 0x70 : 0xB0);
  unsigned trail;
  if (j1 % 2 == 1) {
    trail = j2 <= 0x5F ? j2 + 0x1F : j2 + 0x20;
  } else {
    trail = j2 + 0x7E;
  }
  return static_cast<std::uint16_t>(lead << 8 | trail);
}

std::string SjisCodeToStr(std::uint16_t code) {
  std::string s;
  AppendCode(s, code);
  return s;
}

std::uint16_t ZenSymbol(unsigned char han) {
  return kSymbolLookup[han];
}

std::string HanToZen(std::string_view sjis) {
  std::string result;
  result.reserve(2 * sjis.size());
  std::size_t i = 0;
  while (i < sjis.size()) {
    const auto b = static_cast<unsigned char>(sjis[i]);
    const bool hasNext = i + 1 < sjis.size();
    const auto n = hasNext ? static_cast<unsigned char>(sjis[i + 1]) : 0;

    if (IsSjisLeadByte(b)) {
      const std::size_t len = hasNext ? 2 : 1;
      result.append(sjis.substr(i, len));
      i += len;
    } else if (IsHanKana(b)) {
      const std::uint8_t t = HanKanaTable[b - kHanKanaFirst];
      ++i;
      if (t == 0) {
        result.push_back(static_cast<char>(b));
      } else if ((t & kJoinsSoundMark) == 0) {
        AppendJis(result, kKatakanaRow + t);
        if (hasNext && (n == kVoicedMark || n == kSemiVoicedMark)) {
          AppendJis(result, static_cast<std::uint16_t>(n + kSoundMarkOffset));
          ++i;
        }
      } else {
        auto c = static_cast<std::uint16_t>(kKatakanaRow + (t & ~kJoinsSoundMark));
        bool separateSemiVoiced = false;
        if (hasNext && n == kVoicedMark) {
          c += 1;  // ｶﾞ -> ガ
          ++i;
        } else if (hasNext && n == kSemiVoicedMark) {
          if (IsHaRow(b)) {
            c += 2;  // ﾊﾟ -> パ
          } else {
            separateSemiVoiced = true;  // no combined form: ｶﾟ -> カ゜
          }
          ++i;
        }
        AppendJis(result, c);
        if (separateSemiVoiced) AppendJis(result, kFullWidthSemiVoiced);
      }
    } else if (IsAsciiAlnum(b)) {
      AppendJis(result, static_cast<std::uint16_t>(kAlnumRow + b));
      ++i;
    } else {
      const std::uint16_t zen = kSymbolLookup[b];
      if (zen != 0) {
        AppendCode(result, zen);
      } else {
        result.push_back(static_cast<char>(b));
      }
      ++i;
    }
  }
  return result;
}

}  // namespace HenkanJ
