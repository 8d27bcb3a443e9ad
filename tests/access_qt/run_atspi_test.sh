#!/usr/bin/env bash
# Runs an AT-SPI client test in a D-Bus session bus of its own, where the bus's activation starts
# the accessibility bus (at-spi-bus-launcher) on the first request.
#   run_atspi_test.sh CLIENT.py PROGRAM
# The bus and the launcher are started without DISPLAY, so that the launcher leaves no address
# on the shared X display's root window for later programs to find; the client and the program
# it starts get the display back.
set -euo pipefail
client=$1 program=$2
if [[ -z ${DISPLAY:-} ]]; then
  echo "${0##*/}: no X display (DISPLAY is not set); scripts/test starts one" >&2
  exit 1
fi
for tool in dbus-run-session /usr/bin/python3 xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "${0##*/}: $tool is missing; scripts/deps installs it" >&2
    exit 1
  fi
done
exec env -u DISPLAY dbus-run-session -- env DISPLAY="$DISPLAY" /usr/bin/python3 "$client" "$program"
