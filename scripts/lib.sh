# shellcheck shell=bash
# Shared by the scripts in this folder; sourced, never run.

PENNON_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
  if [[ $EUID -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "${0##*/}: need root rights for: $*; run as root or install sudo" >&2
    return 1
  fi
}

# Starts a private X server on a free display and exports DISPLAY. Stop it with stop_xvfb. The
# server never resets: a reset when its last client leaves would refuse the next test program.
PENNON_XVFB_PID=""
start_xvfb() {
  local display_file
  display_file=$(mktemp "${TMPDIR:-/tmp}/pennon-display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
  PENNON_XVFB_PID=$!
  local _
  for _ in $(seq 100); do
    [[ -s $display_file ]] && break
    if ! kill -0 "$PENNON_XVFB_PID" 2>/dev/null; then
      echo "${0##*/}: Xvfb did not start" >&2
      PENNON_XVFB_PID=""
      rm -f "$display_file"
      return 1
    fi
    sleep 0.1
  done
  DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
  export DISPLAY
  rm -f "$display_file"
  if [[ $DISPLAY == ":" ]]; then
    echo "${0##*/}: Xvfb did not report its display" >&2
    return 1
  fi
}

stop_xvfb() {
  if [[ -n $PENNON_XVFB_PID ]]; then
    kill "$PENNON_XVFB_PID" 2>/dev/null || true
    wait "$PENNON_XVFB_PID" 2>/dev/null || true
    PENNON_XVFB_PID=""
  fi
}

# Points HOME and the XDG folders into folder $1, so that runs neither read nor leave behind
# anything of the user's (GStreamer's plugin cache, fontconfig's cache, Qt's settings).
use_private_home() {
  mkdir -p "$1/home" "$1/cache" "$1/run"
  chmod 700 "$1/run"
  export HOME=$1/home XDG_CACHE_HOME=$1/cache XDG_RUNTIME_DIR=$1/run
}

# Assembles the demo disc in folder $2 from the build in folder $1: the pennon program (a copy,
# since it looks for its menu file in its own folder), the menu files, their documents and the
# media made by pennon-media.
assemble_demo_disc() {
  local build=$1 disc=$2
  local program=$build/app/pennon/pennon media_tool=$build/tools/pennon-media/pennon-media
  local f
  for f in "$program" "$media_tool"; do
    if [[ ! -x $f ]]; then
      echo "${0##*/}: $f was not built" >&2
      return 1
    fi
  done
  rm -rf "$disc"
  assemble_demo_files "$disc" "$media_tool"
  cp "$program" "$disc/"
}

# The demo disc without a program in folder $1: the menu files, their documents and the media
# made by pennon-media (program $2).
assemble_demo_files() {
  local disc=$1 media_tool=$2
  mkdir -p "$disc"
  cp "$PENNON_ROOT"/examples/demo-disc/*.pmf "$disc/"
  cp -r "$PENNON_ROOT/examples/demo-disc/docs" "$disc/"
  "$PENNON_ROOT/examples/demo-disc/media.sh" "$disc" "$media_tool"
}

# Debian's 64-bit Wine loader, named explicitly: its `wine` command picks the 32-bit one whenever
# that is installed, even where the kernel cannot execute it.
PENNON_WINE64=/usr/lib/wine/wine64

# Makes a fresh Wine prefix in folder $1 for the X server in DISPLAY and exports WINEPREFIX
# (and WINEDEBUG, WINEDLLOVERRIDES) for the Wine calls that follow. The prefix is made by the
# 64-bit loader; where 32-bit programs run, it sets up their part too. Its server stays up between
# the many short processes run in it (a cold start takes seconds) until stop_wine; it is started
# with no pipe of ours to keep open. Closed windows go at once; a program that crashes ends at
# once with Wine's backtrace on its standard error, instead of waiting in a crash dialog that
# nobody answers; the fonts the designs name map to their metric twins.
start_wine() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # The server that wineboot starts keeps the descriptors it is given: a log file, never ours.
  timeout 300 "$PENNON_WINE64" wineboot -i </dev/null >"$1.log" 2>&1 || {
    cat "$1.log" >&2
    return 1
  }
  timeout 120 wineserver -w
  timeout 30 wineserver -p </dev/null >>"$1.log" 2>&1
  timeout 60 "$PENNON_WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
  timeout 60 "$PENNON_WINE64" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog \
    /t REG_DWORD /d 0 /f >/dev/null
  local face
  for face in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" \
    "Courier New=Liberation Mono" "Tahoma=DejaVu Sans"; do
    timeout 60 "$PENNON_WINE64" reg add 'HKCU\Software\Wine\Fonts\Replacements' \
      /v "${face%%=*}" /d "${face#*=}" /f >/dev/null
  done
}

# Ends the server of the prefix in WINEPREFIX and every program still running in it.
stop_wine() {
  timeout 30 wineserver -k 2>/dev/null || true
}

# "median p25 p75 min max" of a file of numbers, one a line.
number_stats() {
  sort -g "$1" | awk '{ v[NR] = $1 }
    function q(p,  i) { i = 1 + p * (NR - 1); return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
    END { printf "%.1f %.1f %.1f %.1f %.1f\n", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}

# A benchmark table: its heading, then a row per file of numbers with their median, middle half,
# range and, when a baseline's median is given, the ratio to it.
stats_heading() {
  printf '%-50s %8s %15s %15s %7s\n' "" median "p25-p75" "min-max" ratio
}
stats_row() {  # LABEL FILE [BASELINE-MEDIAN]
  local median p25 p75 min max ratio="-"
  read -r median p25 p75 min max < <(number_stats "$2")
  if [[ -n ${3:-} ]]; then
    ratio=$(awk -v m="$median" -v b="$3" 'BEGIN { printf "%.2f", m / b }')
  fi
  printf '%-50s %8s %15s %15s %7s\n' "$1" "$median" "$p25-$p75" "$min-$max" "$ratio"
}
