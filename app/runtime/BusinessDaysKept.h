// -----------------------------------------------------------------------------
// File: BusinessDaysKept.h
// -----------------------------------------------------------------------------
//
// Whether the run holds 営業日 work that no page keeps, so that quitting asks
// first: the program keeps nothing between runs but what its pages hold.

#ifndef APP_RUNTIME_BUSINESSDAYSKEPT_H_
#define APP_RUNTIME_BUSINESSDAYSKEPT_H_

#include "koyomi/BusinessDays.h"
#include "runtime/BusinessDaysForm.h"

// The rules (periods and single days included) of the last page written or
// opened, none at the start. A page written with 営業日を示す off holds no
// rules. The switch alone is no work to lose: one click sets it again.
class BusinessDaysKept {
 public:
  // A page was written from `page`, or opened and gave it.
  void Kept(const BusinessDaysChoice& page);

  // The rules `held` differ from those the last page keeps.
  [[nodiscard]] bool Unkept(const BusinessDaysChoice& held) const;

 private:
  koyomi::BusinessRules kept_;
};

#endif  // APP_RUNTIME_BUSINESSDAYSKEPT_H_
