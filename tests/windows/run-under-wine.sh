#!/usr/bin/env bash
# ctest's emulator for the Windows tests: runs the program under Wine.
# Wine, with many programs starting at once, now and then ends a start before the program
# runs at all: it fails at once and prints nothing. Every test program prints from its
# first moment, so such a start is no test result: it is tried again, up to three times.
# Usage: run-under-wine.sh PROGRAM.exe [ARGUMENTS...]
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
for attempt in 1 2 3; do
  wine "$@" >"$output" 2>&1
  status=$?
  if [ "$status" -eq 0 ] || [ -s "$output" ]; then
    cat "$output"
    exit "$status"
  fi
  echo "run-under-wine: Wine started nothing (exit $status), attempt $attempt of 3" >&2
  sleep 1
done
exit "$status"
