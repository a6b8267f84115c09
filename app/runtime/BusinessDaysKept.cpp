/*
 * Compares held rules with a copy of the last page's, empty when its switch was off.
 */
#include "runtime/BusinessDaysKept.h"

void BusinessDaysKept::Kept(const BusinessDaysChoice& page) {
  kept_ = page.shown ? page.rules : koyomi::BusinessRules{};
}

bool BusinessDaysKept::Unkept(const BusinessDaysChoice& held) const {
  return held.rules != kept_;
}
