// Fuzzes the full-width conversion with properties, not just for crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzProperty.h"
#include "henkan/HenkanJ.h"

namespace {

// Makes a text of double-byte characters only: every even byte becomes a lead byte.
std::string DoubleByteOnly(std::string_view data) {
  std::string text;
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
    const auto b = static_cast<unsigned char>(data[i]);
    const unsigned char lead =
        b % 2 == 0 ? 0x81 + b % 0x1F : 0xE0 + b % 0x1D;  // 0x81-0x9F, 0xE0-0xFC
    text.push_back(static_cast<char>(lead));
    text.push_back(data[i + 1]);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string once = HenkanJ::HanToZen(input);
  Check(once.size() <= 2 * input.size(), "never longer than twice the input");
  Check(HenkanJ::HanToZen(once) == once, "converting twice gives the same as once");

  const std::string doubleByte = DoubleByteOnly(input);
  Check(HenkanJ::HanToZen(doubleByte) == doubleByte, "double-byte text passes byte for byte");
  return 0;
}
