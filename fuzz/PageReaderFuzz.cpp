// Fuzzes the page reader with raw bytes as 開く reads a file: pages of every
// form, encoding, month count, layout and 営業日 setting, edited by hand or
// with stray bytes. A file is refused with the reader's own error, or read
// into settings that write a page which reads back to the same settings.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "FuzzProperty.h"
#include "SampleRequest.h"
#include "page/MakePage.h"
#include "page/PageReader.h"

namespace {

bool SameSettings(const page::PageRequest& a, const page::PageRequest& b) {
  const page::PageChoices& x = a.choices;
  const page::PageChoices& y = b.choices;
  return a.yearText == b.yearText && a.monthText == b.monthText && a.borderText == b.borderText &&
         a.fillText == b.fillText && a.alignIndex == b.alignIndex && a.fullWidth == b.fullWidth &&
         a.year == b.year && a.month == b.month && x.markDays == y.markDays &&
         x.mondayFirst == y.mondayFirst && x.eraHeading == y.eraHeading &&
         x.monthCount == y.monthCount && x.layout == y.layout && x.form == y.form &&
         x.encoding == y.encoding && x.businessDays == y.businessDays &&
         x.businessRules == y.businessRules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const page::PageRequest names = sample::May2024();
  page::PageRequest read;
  try {
    read = page::ReadPage(bytes, "fuzz.htm", names.dayNames, names.fullDayNames);
  } catch (const page::PageReadError&) {
    return 0;  // refused, with the reader's own message
  } catch (const std::exception&) {
    Check(false, "a refusal is the reader's own error");
  }
  std::string written;
  try {
    written = page::MakePage(read);
  } catch (const std::exception&) {
    Check(false, "a page that opens writes back");
  }
  try {
    const page::PageRequest again =
        page::ReadPage(written, "fuzz.htm", names.dayNames, names.fullDayNames);
    Check(SameSettings(read, again), "the page written back opens with the same settings");
  } catch (const std::exception&) {
    Check(false, "the page written back opens");
  }
  return 0;
}
