// Writes the HTML5 form of the page, for a table of cases, each inside a
// minimal HTML5 host page, so that web checkers can judge the fragment as a
// site would hold it. Also writes one classic page, which the checkers must
// reject: it shows that they catch faults at all.
//
//   page_samples FOLDER
//
// FOLDER gets one NAME.html per case and cases.json, which lists each case's
// file, encoding, month count, whether its months stand side by side, whether
// it has business days, whether its fill text is "-", and whether the
// checkers must accept it.

#include <array>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "SampleRequest.h"
#include "SampleRules.h"
#include "page/MakePage.h"
#include "page/encoding/ShiftJis.h"

namespace {

using page::PageEncoding;
using page::PageForm;

struct SampleCase {
  const char* name;
  page::PageRequest request;
  bool valid = true;  // false: the checkers must reject it
};

// A centred page of May 2024 (a month with holidays), half-width, with
// everything else off; each case changes what its name says.
page::PageRequest BasePage() {
  page::PageRequest request = sample::May2024();
  request.fillText = "-";
  request.alignIndex = 1;
  request.choices.form = PageForm::kHtml5;
  return request;
}

// `choices` with `count` months side by side.
page::PageChoices Horizontal(page::PageChoices choices, int count) {
  choices.monthCount = count;
  choices.layout = page::MonthLayout::kHorizontal;
  return choices;
}

template <typename Change>
SampleCase Case(const char* name, Change change) {
  SampleCase sample{name, BasePage()};
  change(sample.request);
  return sample;
}

// Every case the checkers judge, in one encoding.
std::vector<SampleCase> Cases() {
  using R = page::PageRequest;
  return {
      Case("base", [](R&) {}),
      Case("align-left", [](R& r) { r.alignIndex = 0; }),
      Case("align-right", [](R& r) { r.alignIndex = 2; }),
      Case("align-none", [](R& r) { r.alignIndex = 3; }),
      Case("border-zero", [](R& r) { r.borderText = "0"; }),
      Case("border-wide", [](R& r) { r.borderText = "12"; }),
      Case("border-empty", [](R& r) { r.borderText = ""; }),
      Case("border-not-a-number", [](R& r) { r.borderText = "太い\""; }),
      Case("full-width", [](R& r) { r.fullWidth = true; }),
      Case("full-width-marked",
           [](R& r) {
             r.fullWidth = true;
             r.choices.markDays = true;
           }),
      Case("mark-days", [](R& r) { r.choices.markDays = true; }),
      Case("monday-first", [](R& r) { r.choices.mondayFirst = true; }),
      Case("era-heading", [](R& r) { r.choices.eraHeading = true; }),
      Case("era-heading-new-era",
           [](R& r) {
             r.year = 2019;
             r.month = 5;
             r.yearText = "2019";
             r.choices.eraHeading = true;
           }),
      Case("three-months", [](R& r) { r.choices.monthCount = 3; }),
      Case("twelve-months-all-options",
           [](R& r) {
             r.choices.monthCount = 12;
             r.choices.markDays = true;
             r.choices.mondayFirst = true;
             r.choices.eraHeading = true;
           }),
      Case("side-by-side-three", [](R& r) { r.choices = Horizontal(r.choices, 3); }),
      Case("side-by-side-two-left-no-border",
           [](R& r) {
             r.alignIndex = 0;
             r.borderText = "0";
             r.choices = Horizontal(r.choices, 2);
           }),
      Case("side-by-side-twelve-right-all-options",
           [](R& r) {
             r.alignIndex = 2;
             r.choices = Horizontal(r.choices, 12);
             r.choices.markDays = true;
             r.choices.mondayFirst = true;
             r.choices.eraHeading = true;
           }),
      Case("side-by-side-six-full-width-wide-border",
           [](R& r) {
             r.fullWidth = true;
             r.borderText = "5";
             r.choices = Horizontal(r.choices, 6);
           }),
      Case("fill-less-than", [](R& r) { r.fillText = "<"; }),
      Case("fill-ampersand", [](R& r) { r.fillText = "&"; }),
      Case("fill-quote", [](R& r) { r.fillText = "\""; }),
      // Unescaped, it would close the cell and open one more: an extra column.
      Case("fill-markup", [](R& r) { r.fillText = "</span></td><td>&amp;\"x\""; }),
      Case("fill-markup-full-width",
           [](R& r) {
             r.fillText = "<&\">";
             r.fullWidth = true;
           }),
      Case("fill-empty", [](R& r) { r.fillText = ""; }),
      Case("fill-japanese", [](R& r) { r.fillText = "・"; }),
      Case("heading-markup",
           [](R& r) {
             r.yearText = "<2024>";
             r.monthText = "&5\"";
           }),
      // 営業日: closed days, a special opening, the legend and the rules' comment.
      Case("business-days",
           [](R& r) {
             r.choices.businessDays = true;
             r.choices.businessRules = sample::ShopRules();
           }),
      Case("business-days-marked-full-width",
           [](R& r) {
             r.choices.businessDays = true;
             r.choices.businessRules = sample::ShopRules();
             r.choices.markDays = true;
             r.fullWidth = true;
           }),
      Case("business-days-three-months-right",
           [](R& r) {
             r.year = 2024;
             r.month = 12;
             r.monthText = "12";
             r.alignIndex = 2;
             r.choices.monthCount = 3;
             r.choices.markDays = true;
             r.choices.mondayFirst = true;
             r.choices.businessDays = true;
             r.choices.businessRules = sample::ShopRules();
           }),
      Case("business-days-markup-in-notes",
           [](R& r) {
             r.alignIndex = 0;
             r.choices.businessDays = true;
             r.choices.businessRules = sample::ShopRules();
             r.choices.businessRules.periods.push_back(
                 {std::chrono::May / 20, std::chrono::May / 21, "<b>\"研修\" & --></b>"});
             r.choices.businessRules.singleDays[std::chrono::year{2024} / std::chrono::May / 16] = {
                 koyomi::SingleDayKind::kOpen, "<!-- 午前 -- のみ"};
           }),
      // A clinic's words, Saturday afternoons closed and a single closed morning:
      // the half fills' gradients through the filters.
      Case("business-days-clinic-half-days",
           [](R& r) {
             r.choices.markDays = true;
             r.choices.businessDays = true;
             r.choices.businessRules = sample::ShopRules();
             r.choices.businessRules.words = koyomi::PresetWords(koyomi::WordsPreset::kClinic);
             r.choices.businessRules.halfClosedWeekdays[6] = true;
             r.choices.businessRules.closedHalves[6] = koyomi::DayHalf::kAfternoon;
             r.choices.businessRules.singleDays[std::chrono::year{2024} / std::chrono::May / 16] = {
                 koyomi::SingleDayKind::kMorningClosed, "10時から"};
           }),
      // The README's clinic (docs/clinic.png).
      Case("clinic-example",
           [](R& r) {
             r.alignIndex = 0;
             r.fillText = "";
             r.choices.markDays = true;
             r.choices.businessDays = true;
             r.choices.businessRules = sample::ClinicExampleRules();
           }),
      Case("business-days-side-by-side-three-centred",
           [](R& r) {
             r.choices = Horizontal(r.choices, 3);
             r.choices.markDays = true;
             r.choices.businessDays = true;
             r.choices.businessRules = sample::ShopRules();
           }),
  };
}

// The classic form, which is no valid HTML of today.
SampleCase ClassicCase() {
  SampleCase sample =
      Case("classic-must-fail", [](page::PageRequest& r) { r.choices.form = PageForm::kClassic; });
  sample.valid = false;
  return sample;
}

std::string_view EncodingName(PageEncoding encoding) {
  return encoding == PageEncoding::kShiftJis ? "Shift_JIS" : "UTF-8";
}

// The host page around `fragment`, in the fragment's encoding.
std::string HostPage(std::string_view name, std::string_view fragment, PageEncoding encoding) {
  const std::string title = "Make Sorvane の見本: " + std::string(name);
  std::string page = "<!DOCTYPE html>\r\n<html lang=\"ja\">\r\n<head>\r\n<meta charset=\"";
  page.append(EncodingName(encoding)).append("\">\r\n<title>");
  page.append(encoding == PageEncoding::kShiftJis ? page::EncodeShiftJis(title) : title);
  page.append("</title>\r\n</head>\r\n<body>\r\n");
  page.append(fragment);
  page.append("</body>\r\n</html>\r\n");
  return page;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: page_samples FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    std::vector<SampleCase> cases = Cases();
    cases.push_back(ClassicCase());

    // Case names are plain ASCII words, so the list needs no JSON escaping.
    std::string list = "[\n";
    for (const PageEncoding encoding : {PageEncoding::kShiftJis, PageEncoding::kUtf8}) {
      for (SampleCase sample : cases) {
        sample.request.choices.encoding = encoding;
        const std::string name =
            std::string(sample.name) + (encoding == PageEncoding::kShiftJis ? "-sjis" : "-utf8");
        const std::string file = name + ".html";
        WriteFile(folder / file, HostPage(name, page::MakePage(sample.request), encoding));
        if (list.size() > 2) list.append(",\n");
        list.append("  {\"name\": \"").append(name).append("\", \"file\": \"").append(file);
        const page::PageChoices& choices = sample.request.choices;
        const bool sideBySide = choices.layout == page::MonthLayout::kHorizontal;
        list.append("\", \"encoding\": \"").append(EncodingName(encoding)).append("\"");
        list.append(", \"months\": ").append(std::to_string(choices.monthCount));
        list.append(", \"sideBySide\": ").append(sideBySide ? "true" : "false");
        list.append(", \"businessDays\": ").append(choices.businessDays ? "true" : "false");
        list.append(", \"dashFill\": ").append(sample.request.fillText == "-" ? "true" : "false");
        list.append(", \"valid\": ").append(sample.valid ? "true" : "false").append("}");
      }
    }
    list.append("\n]\n");
    WriteFile(folder / "cases.json", list);
  } catch (const std::exception& error) {
    std::cerr << "page_samples: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
