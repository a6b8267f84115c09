#!/usr/bin/env bash
# Usage: ignores-sigpipe.sh PROGRAM
# The program ignores SIGPIPE, so that a page written to a pipe whose reader went
# away is reported as a write error instead of ending the program. Starts it on
# Qt's offscreen platform and reads the signals the kernel shows it ignoring.
set -euo pipefail
QT_QPA_PLATFORM=offscreen "$1" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
ignored=
for _ in $(seq 100); do
  ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  # SIGPIPE is signal 13: bit 12 of the mask.
  if [ -n "$ignored" ] && (((16#$ignored >> 12) & 1)); then
    echo "SIGPIPE is ignored"
    exit 0
  fi
  sleep 0.1
done
echo "$1 does not ignore SIGPIPE (ignored signals: ${ignored:-none})" >&2
exit 1
