#include "page/file/ExtendedAttributes.h"

namespace page {

// Systems without Linux's attribute calls keep only the mode and owner.
bool CopyExtendedAttributes(int, int) {
  return true;
}

}  // namespace page
