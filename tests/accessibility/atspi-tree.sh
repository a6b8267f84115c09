#!/usr/bin/env bash
# What a screen reader reads of the real window, through AT-SPI as Orca does: the program
# on a virtual X display, on a D-Bus session of its own with the accessibility bus that
# at-spi2-core starts on demand, read and driven by atspi_tree.py.
# Usage: atspi-tree.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-atspi.XXXXXX")
remove_at_exit "$work"
start_virtual_display 1280x1024
# Debian's Python, whose packages hold pyatspi (not one that PATH may put first).
timeout 150 dbus-run-session -- /usr/bin/python3 \
  "$(dirname "${BASH_SOURCE[0]}")/atspi_tree.py" "$program" "$work"
