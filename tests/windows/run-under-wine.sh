#!/usr/bin/env bash
# ctest's emulator for the Windows tests: runs the program under Wine.
# Wine, with many programs starting at once, now and then ends a start before the program
# runs at all: it fails at once and prints nothing. Every test program prints from its
# first moment, so such a start is no test result: it is tried again, up to three times.
# A program that hangs is ended after 100 s, before ctest's own time-out: ctest waits on
# its output for as long as any Wine process the run left holds it.
# Each program runs as on a Japanese Windows (ANSI and OEM code page 932, locale 0411):
# Wine takes them from the Unix locale it starts in, whatever the caller's LC_ALL, and
# SORVANE_WINE_LOCALE names another (C.UTF-8: 1252, as the rest of the world has it).
# Wine quietly takes 1252 for a locale that glibc lacks, so a missing one stops the run.
# Usage: run-under-wine.sh PROGRAM.exe [ARGUMENTS...]
set -uo pipefail
export SORVANE_WINE_LOCALE=${SORVANE_WINE_LOCALE:-ja_JP.UTF-8}
if [ "$(LC_ALL=$SORVANE_WINE_LOCALE locale charmap 2>/dev/null)" != UTF-8 ]; then
  echo "run-under-wine: this system has no locale $SORVANE_WINE_LOCALE (scripts/test-windows.sh makes it)" >&2
  exit 1
fi
export LC_ALL=$SORVANE_WINE_LOCALE
output=$(mktemp)
trap 'rm -f "$output"' EXIT
for attempt in 1 2 3; do
  timeout --kill-after=5 100 wine "$@" >"$output" 2>&1
  status=$?
  if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || [ -s "$output" ]; then
    cat "$output"
    exit "$status"
  fi
  echo "run-under-wine: Wine started nothing (exit $status), attempt $attempt of 3" >&2
  sleep 1
done
exit "$status"
