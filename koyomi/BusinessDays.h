// -----------------------------------------------------------------------------
// File: BusinessDays.h
// -----------------------------------------------------------------------------
//
// A business's days (営業日), whole: the rules (koyomi/BusinessRules.h) with
// the business's words (koyomi/BusinessWords.h) and colours
// (koyomi/DayColours.h), a date's status under them (koyomi/DayStatus.h), the
// period lines as a user types them (koyomi/ClosurePeriods.h), the rules'
// lines that a page keeps (koyomi/RulesLines.h) and the fault of a text of
// them (koyomi/BusinessDaysError.h). Include the one that a file needs; this one
// stands for those that take them all.
//
// Example:
//
//   koyomi::BusinessRules rules;
//   rules.closedWeekdays[std::chrono::Wednesday.c_encoding()] = true;
//   rules.periods = koyomi::ParseClosurePeriods("12/29-1/3 年末年始休業");
//   const koyomi::DayStatus status = koyomi::StatusOf(rules, 2024y / May / 15);
//   // status.kind == koyomi::DayKind::kWeeklyClosing, DayTitle(status) == "定休日"

#ifndef KOYOMI_BUSINESSDAYS_H_
#define KOYOMI_BUSINESSDAYS_H_

#include "koyomi/BusinessDaysError.h"
#include "koyomi/BusinessRules.h"
#include "koyomi/BusinessWords.h"
#include "koyomi/ClosurePeriods.h"
#include "koyomi/DayColours.h"
#include "koyomi/DayStatus.h"
#include "koyomi/RulesLines.h"

#endif  // KOYOMI_BUSINESSDAYS_H_
