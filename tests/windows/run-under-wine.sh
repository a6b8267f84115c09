#!/usr/bin/env bash
# ctest's emulator for the Windows tests: runs the program under Wine.
# Wine, with many programs starting at once, now and then ends a start before the program
# runs at all: it fails at once and prints nothing. Every test program prints from its
# first moment, so such a start is no test result: it is tried again, up to three times.
# A program that hangs is ended after 100 s, before ctest's own time-out: ctest waits on
# its output for as long as any Wine process the run left holds it.
# Usage: run-under-wine.sh PROGRAM.exe [ARGUMENTS...]
set -uo pipefail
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
