/*
 * Names the temporary file a save writes and recognises such names again for the clean-up, so
 * builder and checker must keep one layout: dot, stem, dot, mark, eight hex digits, ending.
 */
#include "page/file/TemporaryName.h"

#include <cstdio>

#include "page/encoding/Utf8.h"

namespace page {
namespace {

// A mark no person types into a name of their own, so that the clean-up of
// killed saves never takes a user's file.
constexpr std::string_view kMark = "sorvane-";
constexpr std::string_view kSuffixEnd = ".tmp";
constexpr std::size_t kHexDigits = 8;

// Lower case only, matching what %08x writes.
bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

std::string TemporaryStem(std::string_view fileName) {
  std::size_t end = 0;
  while (end < fileName.size()) {
    const std::size_t length = Utf8SequenceLength(fileName.substr(end));
    // A zero length would loop forever; testing the whole sequence against the limit keeps a
    // character from being cut.
    if (length == 0 || end + length > kMaxStemBytes) break;
    end += length;
  }
  return end == 0 ? std::string("page") : std::string(fileName.substr(0, end));
}

std::string TemporaryName(std::string_view stem, std::uint32_t suffix) {
  char hex[kHexDigits + 1];
  // Zero padding keeps the length fixed: 42 becomes 0000002a.
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(suffix));
  std::string name;
  name.reserve(1 + stem.size() + 1 + kMark.size() + kHexDigits + kSuffixEnd.size());
  name.append(".").append(stem).append(".").append(kMark).append(hex).append(kSuffixEnd);
  return name;
}

bool IsTemporaryName(std::string_view name, std::string_view stem) {
  const std::size_t length = 1 + stem.size() + 1 + kMark.size() + kHexDigits + kSuffixEnd.size();
  // The length is tested first so that the later indexes stay in range: stem "a.html" needs
  // 1+6+1+8+8+4 = 28 bytes.
  if (name.size() != length || name[0] != '.' || name.substr(1, stem.size()) != stem ||
      name[1 + stem.size()] != '.' || name.substr(2 + stem.size(), kMark.size()) != kMark ||
      !name.ends_with(kSuffixEnd)) {
    return false;
  }
  const std::string_view hex = name.substr(2 + stem.size() + kMark.size(), kHexDigits);
  for (const char c : hex) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}

}  // namespace page
