#include "page/file/ExtendedAttributes.h"

namespace page {

// Systems without Linux's attribute calls keep only the mode and owner.
bool CopyExtendedAttributes(const std::filesystem::path&, int) {
  return true;
}

}  // namespace page
