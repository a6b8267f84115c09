// Writes the calendar files that the parsers of others read back (libical's
// check and Python's icalendar), each NAME.ics beside NAME.expect: what every
// event must read as, found from the rules' statuses, not from the file.
//
//   notice_calendar_samples FOLDER
//
// The folder is made when missing. NAME.expect, one line each, fields apart by tabs, texts as hex
// of their UTF-8:
//   calendar  HEX(name)
//   event     UID  DTSTART  DTEND  HEX(summary)  HEX(description)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "SampleRules.h"
#include "page/notice/CalendarFile.h"
#include "page/notice/ICalendarLines.h"

namespace {

using namespace std::chrono;

const sys_seconds kStamp = sys_days{2024y / May / 1} + 9h;

std::string Hex(const std::string& text) {
  std::string hex;
  char pair[3];
  for (const char c : text) {
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(c));
    hex += pair;
  }
  return hex.empty() ? "-" : hex;
}

struct Sample {
  std::string name;
  koyomi::BusinessRules rules;
  page::ShownMonths months;
  std::string title;
};

// An escaped backslash before n, ; or ,: Python's icalendar (4.0.3) unescapes
// one kind after another and reads such a pair twice, so only libical checks these.
koyomi::BusinessRules BackslashesBeforeEscapes() {
  return sample::NotesOnJuneDays({"\\n のまま", ";,\\;,", "\\\\,", "\\;,"});
}

std::string Summary(const koyomi::DayStatus& status) {
  std::string summary = page::DayWord(status, {});
  if (status.holiday) summary += "（" + *status.holiday + "）";
  return summary;
}

// The note as a reader gets it back: line breaks are LF.
std::string Description(const std::string& note) {
  std::string text;
  for (std::size_t i = 0; i < note.size(); ++i) {
    if (note[i] == '\r' && i + 1 < note.size() && note[i + 1] == '\n') continue;
    text += note[i];
  }
  return text;
}

void Write(const std::string& folder, const Sample& sample) {
  std::ofstream ics(folder + "/" + sample.name + ".ics", std::ios::binary);
  ics << page::WriteCalendarFile(sample.rules, sample.months, {sample.title, kStamp, {}});
  std::ofstream expect(folder + "/" + sample.name + ".expect", std::ios::binary);
  const std::string name = sample.title.empty() ? page::CalendarName(sample.months) : sample.title;
  expect << "calendar\t" << Hex(name) << "\n";
  for (const page::ShownDay& day : page::ShownDays(sample.rules, sample.months)) {
    const std::string_view kind = page::TellingOf(day.status.kind).eventKind;
    if (kind.empty()) continue;
    expect << "event\t" << page::EventUid(day.date, kind) << "\t" << page::DateValue(day.date)
           << "\t" << page::DateValue(year_month_day{sys_days{day.date} + days{1}}) << "\t"
           << Hex(Summary(day.status)) << "\t" << Hex(Description(day.status.note)) << "\n";
  }
}

}  // namespace

int main(const int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: notice_calendar_samples FOLDER\n";
    return 2;
  }
  const std::vector<Sample> samples{
      {"shop-2024", sample::ShopRules(), page::WholeYear(2024y), ""},
      {"year-end", sample::ShopRules(), {2024y / December, 3}, ""},
      {"folding-notes", sample::FoldingNotes(), page::WholeYear(2030y),
       "○○クリニック 休診日のお知らせ（院長学会・夏季休診・年末年始休診のご案内）"},
      {"escaped-notes", sample::EscapedNotes(), {2024y / June, 1}, "店, 休業; 予定\\一覧"},
      {"backslashes-before-escapes", BackslashesBeforeEscapes(), {2024y / June, 1}, ""},
  };
  std::filesystem::create_directories(argv[1]);
  for (const Sample& sample : samples) Write(argv[1], sample);
  return 0;
}
