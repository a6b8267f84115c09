#include "henkan/HenkanJ.h"

#include <cstddef>

namespace HenkanJ {
namespace {

constexpr unsigned char kVoicedMark = 0xDE;         // ﾞ
constexpr unsigned char kSemiVoicedMark = 0xDF;     // ﾟ
constexpr std::uint16_t kKatakanaRow = 0x2500;      // JIS X 0208 row 5
constexpr std::uint16_t kAlnumRow = 0x2300;         // JIS X 0208 row 3: ０-９, Ａ-Ｚ, ａ-ｚ
constexpr std::uint16_t kSoundMarkOffset = 0x204D;  // ﾞ/ﾟ + this = ゛/゜ in JIS

constexpr bool IsHanKana(unsigned char b) {
  return (b >= 0xA6 && b <= 0xAF) || (b >= 0xB1 && b <= 0xDF);
}

constexpr bool IsHaRow(unsigned char b) {
  return b >= 0xCA && b <= 0xCE;
}  // ﾊ ﾋ ﾌ ﾍ ﾎ

constexpr bool IsAsciiAlnum(unsigned char b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

constexpr std::uint16_t JisToSjisCode(std::uint16_t jis) {
  const unsigned j1 = jis >> 8;
  const unsigned j2 = jis & 0xFF;
  const unsigned lead = (j1 + 1) / 2 + (j1 <= 0x5E ? 0x70 : 0xB0);
  const unsigned trail = j1 % 2 == 1 ? (j2 <= 0x5F ? j2 + 0x1F : j2 + 0x20) : j2 + 0x7E;
  return static_cast<std::uint16_t>(lead << 8 | trail);
}

// What the conversion does with each byte value, worked out once at compile
// time from the tables above so the loop makes a single lookup per byte.
enum class ByteKind : std::uint8_t { kCopy, kLead, kSingle, kKana };

struct ByteRule {
  ByteKind kind = ByteKind::kCopy;
  std::uint16_t zen = 0;         // kSingle and kKana: the full-width Shift_JIS code
  std::uint16_t voiced = 0;      // kKana: the code with ﾞ joined, 0 if ﾞ stays separate
  std::uint16_t semiVoiced = 0;  // kKana: the code with ﾟ joined, 0 if ﾟ stays separate
};

constexpr std::array<ByteRule, 256> MakeRules() {
  std::array<ByteRule, 256> rules{};
  for (std::size_t n = HanSymbols.size(); n-- > 0;) {  // backwards: first occurrence wins
    const auto han = static_cast<unsigned char>(HanSymbols[n]);
    rules[han] = {ByteKind::kSingle,
                  static_cast<std::uint16_t>(static_cast<unsigned char>(ZenSymbols[2 * n]) << 8 |
                                             static_cast<unsigned char>(ZenSymbols[2 * n + 1]))};
  }
  for (unsigned b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    if (IsSjisLeadByte(byte)) {
      rules[b] = {ByteKind::kLead};
    } else if (IsAsciiAlnum(byte)) {
      rules[b] = {ByteKind::kSingle, JisToSjisCode(static_cast<std::uint16_t>(kAlnumRow + b))};
    } else if (IsHanKana(byte)) {
      const std::uint8_t t = HanKanaTable[b - internal::kHanKanaFirst];
      if (t == 0) {
        rules[b] = {ByteKind::kCopy};  // a sound mark on its own
        continue;
      }
      const auto cell = static_cast<std::uint16_t>(kKatakanaRow + (t & ~internal::kJoinsSoundMark));
      ByteRule rule{ByteKind::kKana, JisToSjisCode(cell)};
      if (t & internal::kJoinsSoundMark) {
        rule.voiced = JisToSjisCode(static_cast<std::uint16_t>(cell + 1));  // ｶﾞ -> ガ
        if (IsHaRow(byte)) {
          rule.semiVoiced = JisToSjisCode(static_cast<std::uint16_t>(cell + 2));  // ﾊﾟ -> パ
        }
      }
      rules[b] = rule;
    }
  }
  return rules;
}
constexpr std::array<ByteRule, 256> kRules = MakeRules();

char* Put(char* out, std::uint16_t sjis) {
  out[0] = static_cast<char>(sjis >> 8);
  out[1] = static_cast<char>(sjis & 0xFF);
  return out + 2;
}

}  // namespace

std::uint16_t JisToSjis(std::uint16_t jis) {
  return JisToSjisCode(jis);
}

std::string SjisCodeToStr(std::uint16_t code) {
  std::string s(2, '\0');
  Put(s.data(), code);
  return s;
}

std::uint16_t ZenSymbol(unsigned char han) {
  return HanSymbols.find(static_cast<char>(han)) == std::string_view::npos ? 0 : kRules[han].zen;
}

std::string HanToZen(std::string_view sjis) {
  // Every input byte gives at most two output bytes.
  std::string result(2 * sjis.size(), '\0');
  char* out = result.data();
  const auto* in = reinterpret_cast<const unsigned char*>(sjis.data());
  const auto* const end = in + sjis.size();
  while (in < end) {
    const unsigned char b = *in++;
    const ByteRule& rule = kRules[b];
    switch (rule.kind) {
      case ByteKind::kCopy:
        *out++ = static_cast<char>(b);
        break;
      case ByteKind::kLead:
        *out++ = static_cast<char>(b);
        if (in < end) *out++ = static_cast<char>(*in++);  // a lead byte last stands alone
        break;
      case ByteKind::kSingle:
        out = Put(out, rule.zen);
        break;
      case ByteKind::kKana: {
        const unsigned char next = in < end ? *in : 0;
        if (next == kVoicedMark) {
          ++in;
          if (rule.voiced != 0) {
            out = Put(out, rule.voiced);
          } else {
            out = Put(Put(out, rule.zen), JisToSjisCode(kVoicedMark + kSoundMarkOffset));
          }
        } else if (next == kSemiVoicedMark) {
          ++in;
          if (rule.semiVoiced != 0) {
            out = Put(out, rule.semiVoiced);
          } else {  // also ｶﾟ, which has no combined form: カ゜
            out = Put(Put(out, rule.zen), JisToSjisCode(kSemiVoicedMark + kSoundMarkOffset));
          }
        } else {
          out = Put(out, rule.zen);
        }
        break;
      }
    }
  }
  result.resize(static_cast<std::size_t>(out - result.data()));
  return result;
}

}  // namespace HenkanJ
