#!/usr/bin/env python3
"""Reads a calendar file with Python's icalendar and checks every event against
its .expect (see CalendarSamples.cpp), and the file's lines as RFC 5545 has
them: CR LF, at most 75 octets, each line whole UTF-8 (no character cut).

    icalendar-check.py FILE.ics FILE.expect
"""
import datetime
import sys

import icalendar


def from_hex(field):
    return "" if field == "-" else bytes.fromhex(field).decode("utf-8")


def date_text(value):
    if not isinstance(value, datetime.date) or isinstance(value, datetime.datetime):
        raise ValueError(f"not a DATE: {value!r}")
    return value.strftime("%Y%m%d")


def main(ics_path, expect_path):
    faults = []
    raw = open(ics_path, "rb").read()
    if not raw.endswith(b"\r\n"):
        faults.append("the file does not end in CR LF")
    lines = raw.split(b"\r\n")[:-1]
    for number, line in enumerate(lines, 1):
        if b"\n" in line or b"\r" in line:
            faults.append(f"line {number}: a bare CR or LF")
        if len(line) > 75:
            faults.append(f"line {number}: {len(line)} octets")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            faults.append(f"line {number}: a character cut by the fold")

    calendar = icalendar.Calendar.from_ical(raw)
    if str(calendar.get("VERSION")) != "2.0":
        faults.append("no VERSION:2.0")
    if str(calendar.get("CALSCALE")) != "GREGORIAN":
        faults.append("no CALSCALE:GREGORIAN")
    name = str(calendar.get("X-WR-CALNAME"))
    events = {}
    for event in calendar.walk("VEVENT"):
        uid = str(event.get("UID"))
        if uid in events:
            faults.append(f"UID {uid} twice")
        events[uid] = (
            date_text(event.decoded("DTSTART")),
            date_text(event.decoded("DTEND")),
            str(event.get("SUMMARY", "")),
            str(event.get("DESCRIPTION", "")),
            str(event.get("TRANSP", "")),
        )

    expected = 0
    for line in open(expect_path, encoding="ascii").read().splitlines():
        fields = line.split("\t")
        if fields[0] == "calendar":
            if name != from_hex(fields[1]):
                faults.append(f"X-WR-CALNAME reads {name!r}")
            continue
        expected += 1
        uid, start, end, summary, description = fields[1], fields[2], fields[3], from_hex(fields[4]), from_hex(fields[5])
        if uid not in events:
            faults.append(f"no event {uid}")
            continue
        got = events[uid]
        if got != (start, end, summary, description, "TRANSPARENT"):
            faults.append(f"{uid}: reads {got!r}, expected {(start, end, summary, description)!r}")
    if expected == 0:
        faults.append("no event expected: the .expect is empty")
    if len(events) != expected:
        faults.append(f"events in the file: {len(events)}, expected {expected}")

    for fault in faults:
        print(f"{ics_path}: {fault}", file=sys.stderr)
    print(f"{len(events)} events read by icalendar")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
