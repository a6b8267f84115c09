// -----------------------------------------------------------------------------
// File: ExtendedAttributes.h
// -----------------------------------------------------------------------------
//
// Extended attributes of a page (POSIX ACLs are stored as one) that must
// survive its replacement by a new file. Internal to the page library.

#ifndef PAGE_FILE_EXTENDEDATTRIBUTES_H_
#define PAGE_FILE_EXTENDEDATTRIBUTES_H_

namespace page {

// Gives the open file `to` the extended attributes of the open file `from`, and
// drops an access ACL that `to` inherited from its folder when `from` has none.
// Returns false when an attribute cannot be read or set: the caller then keeps
// the old file and rewrites it in place.
[[nodiscard]] bool CopyExtendedAttributes(int from, int to);

}  // namespace page

#endif  // PAGE_FILE_EXTENDEDATTRIBUTES_H_
