// Reads a calendar file with libical and checks every event against its
// .expect (see CalendarSamples.cpp): its UID, dates, summary and description,
// and that libical found no error in it.
//
//   notice_ical_check FILE.ics FILE.expect
#include <libical/ical.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps the CR LF line ends for the parser. A file that cannot be opened reads as an
// empty string.
std::string Read(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Two digits make one byte: "e5ba97" becomes the three UTF-8 bytes of 店. Digits that are not hex
// make std::stoi throw.
std::string FromHex(const std::string& hex) {
  // "-" stands for an empty text. Were the field left empty at the end of a line, getline would
  // drop it in Fields and an event would have five fields, not six.
  if (hex == "-") return {};
  std::string text;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return text;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// Gives the YYYYMMDD form that the .expect uses, so dates compare as plain strings.
std::string DateText(const icaltimetype time) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", time.year, time.month, time.day);
  return text;
}

// libical returns null for a property that is absent. As an empty string it equals an expected
// "-", so an event without a DESCRIPTION matches an empty note.
std::string Text(const char* text) {
  return text != nullptr ? text : "";
}

// `end` is the DTEND as written, the day after the closed day. `allDay` holds only when both ends
// are dates without a time.
struct Event {
  std::string start, end, summary, description;
  bool allDay;
};

// Counted rather than ending the run, so that one run reports every difference; main turns the
// count into the exit code.
int faults = 0;

void Expect(const bool ok, const std::string& what) {
  if (ok) return;
  std::cerr << what << "\n";
  ++faults;
}

}  // namespace

int main(const int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: notice_ical_check FILE.ics FILE.expect\n";
    return 2;
  }
  const std::string ics = Read(argv[1]);
  icalcomponent* calendar = icalparser_parse_string(ics.c_str());
  if (calendar == nullptr || icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
    std::cerr << argv[1] << ": libical read no VCALENDAR\n";
    return 1;
  }
  Expect(icalcomponent_count_errors(calendar) == 0, "libical found errors in the file");
  icalproperty* version = icalcomponent_get_first_property(calendar, ICAL_VERSION_PROPERTY);
  Expect(version != nullptr && Text(icalproperty_get_version(version)) == "2.0", "no VERSION:2.0");
  Expect(icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY) != nullptr, "no PRODID");
  std::string name;
  // libical files all X- properties under one kind, so the calendar's name has to be picked out by
  // its property name.
  for (icalproperty* x = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); x != nullptr;
       x = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
    if (Text(icalproperty_get_x_name(x)) == "X-WR-CALNAME") name = Text(icalproperty_get_x(x));
  }

  std::map<std::string, Event> events;
  for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
       event != nullptr;
       event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    const std::string uid = Text(icalcomponent_get_uid(event));
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const icaltimetype end = icalcomponent_get_dtend(event);
    // Must come before the assignment below, which would replace the first event of that UID
    // without a trace.
    Expect(events.count(uid) == 0, "UID " + uid + " twice");
    events[uid] = {DateText(start), DateText(end), Text(icalcomponent_get_summary(event)),
                   Text(icalcomponent_get_description(event)),
                   icaltime_is_date(start) != 0 && icaltime_is_date(end) != 0};
    std::cout << uid << " " << DateText(start) << " " << events[uid].summary << " "
              << events[uid].description << "\n";
  }

  std::ifstream expect(argv[2]);
  std::size_t expected = 0;
  for (std::string line; std::getline(expect, line);) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() == 2 && fields[0] == "calendar") {
      Expect(name == FromHex(fields[1]), "X-WR-CALNAME reads " + name);
      continue;
    }
    if (fields.size() != 6 || fields[0] != "event") {
      // A malformed line counts as a fault but not as an expected event.
      Expect(false, "a line of the .expect that is no event: " + line);
      continue;
    }
    ++expected;
    // Events are matched by UID, so their order in the two files does not matter.
    const auto found = events.find(fields[1]);
    if (found == events.end()) {
      Expect(false, "no event " + fields[1]);
      continue;
    }
    const Event& event = found->second;
    const std::string at = fields[1] + ": ";
    Expect(event.allDay, at + "not all-day (VALUE=DATE)");
    Expect(event.start == fields[2], at + "DTSTART " + event.start);
    Expect(event.end == fields[3], at + "DTEND " + event.end);
    Expect(event.summary == FromHex(fields[4]), at + "SUMMARY reads " + event.summary);
    Expect(event.description == FromHex(fields[5]), at + "DESCRIPTION reads " + event.description);
  }
  // Without this, an empty .expect and a calendar without events would agree at 0 and pass.
  Expect(expected > 0, "no event expected: the .expect is empty");
  // The loop above finds only events that are missing or differ. The count catches those in the
  // calendar that no line of the .expect names.
  Expect(events.size() == expected, "events in the file: " + std::to_string(events.size()) +
                                        ", expected " + std::to_string(expected));
  icalcomponent_free(calendar);
  std::cout << events.size() << " events read by libical\n";
  return faults == 0 ? 0 : 1;
}
