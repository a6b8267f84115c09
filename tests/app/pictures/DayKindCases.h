// The pages whose pictures must tell every kind of day without colour: a
// shop's and a clinic's months in each colour set, with half days, 臨時休業,
// 臨時営業, 定休日 and holidays, in both forms. The preview's and the sheet's
// tests (app_test) and Chromium's (preview_chromium_test) read the same rows.
#ifndef TESTS_APP_PICTURES_DAYKINDCASES_H_
#define TESTS_APP_PICTURES_DAYKINDCASES_H_

#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "CaseName.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "page/PageRequest.h"

struct DayKindsCase : NamedCase {
  std::function<void(page::PageRequest&)> choose;
};

namespace day_kinds {

// The viewport the page's pictures are taken in.
inline constexpr int kViewportWidth = 640;
// Rows that hold fewer kinds than this judge too little.
inline constexpr std::size_t kFewestKinds = 4;

using R = page::PageRequest;

inline void Shop(R& r, const char* colourSet) {
  r.choices.markDays = true;
  r.choices.businessDays = true;
  r.choices.businessRules = sample::ShopRules();
  r.choices.businessRules.colours.set = colourSet;
}

// The shop's May with Saturday afternoons and the morning of 16 May closed.
inline void ShopHalfDays(R& r, const char* colourSet) {
  Shop(r, colourSet);
  auto& rules = r.choices.businessRules;
  rules.halfClosedWeekdays[6] = true;
  rules.closedHalves[6] = koyomi::DayHalf::kAfternoon;
  rules.singleDays[std::chrono::year{2024} / std::chrono::May / 16] = {
      koyomi::SingleDayKind::kMorningClosed, "10時から"};
}

// December and January: the year's end closed, a holiday opened (成人の日,
// 13 January 2025) and a closed Friday (臨時休業, 6 December).
inline void ShopYearEnd(R& r, const char* colourSet) {
  Shop(r, colourSet);
  r.month = 12;
  r.monthText = "12";
  r.choices.monthCount = 2;
  auto& days = r.choices.businessRules.singleDays;
  days[std::chrono::year{2025} / std::chrono::January / 13] = {koyomi::SingleDayKind::kOpen, ""};
  days[std::chrono::year{2024} / std::chrono::December / 6] = {koyomi::SingleDayKind::kClosed,
                                                               "設備点検"};
}

inline void Clinic(R& r, const char* colourSet) {
  r.choices.markDays = true;
  r.choices.businessDays = true;
  r.choices.businessRules = sample::ClinicRules();
  r.choices.businessRules.colours.set = colourSet;
}

inline DayKindsCase Row(const char* name, page::PageForm form, std::function<void(R&)> choose) {
  return {{name}, [form, choose = std::move(choose)](R& r) {
            r.choices.form = form;
            r.choices.encoding = page::PageEncoding::kUtf8;
            choose(r);
          }};
}

inline std::vector<DayKindsCase> Rows() {
  using page::PageForm;
  std::vector<DayKindsCase> rows;
  for (const PageForm form : {PageForm::kClassic, PageForm::kHtml5}) {
    const bool classic = form == PageForm::kClassic;
    rows.push_back(Row(classic ? "ClassicShopMayStandard" : "Html5ShopMayStandard", form,
                       [](R& r) { Shop(r, "standard"); }));
    rows.push_back(Row(classic ? "ClassicShopHalfDaysBlue" : "Html5ShopHalfDaysBlue", form,
                       [](R& r) { ShopHalfDays(r, "blue"); }));
    rows.push_back(Row(classic ? "ClassicShopYearEndGrey" : "Html5ShopYearEndGrey", form,
                       [](R& r) { ShopYearEnd(r, "grey"); }));
    rows.push_back(Row(classic ? "ClassicClinicMayStandard" : "Html5ClinicMayStandard", form,
                       [](R& r) { Clinic(r, "standard"); }));
    rows.push_back(Row(classic ? "ClassicClinicMayGrey" : "Html5ClinicMayGrey", form,
                       [](R& r) { Clinic(r, "grey"); }));
    rows.push_back(Row(classic ? "ClassicClinicMayBlueUnmarked" : "Html5ClinicMayBlueUnmarked",
                       form, [](R& r) {
                         Clinic(r, "blue");
                         r.choices.markDays = false;
                       }));
  }
  return rows;
}

// The page of a row: May 2024 as the window starts, the row's choices made.
inline page::PageRequest RequestOf(const DayKindsCase& row) {
  page::PageRequest request = sample::May2024();
  row.choose(request);
  return request;
}

}  // namespace day_kinds

#endif  // TESTS_APP_PICTURES_DAYKINDCASES_H_
