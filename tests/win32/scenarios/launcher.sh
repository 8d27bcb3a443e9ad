# shellcheck shell=bash
# What the scenarios of the real pennon.exe under Wine share. A scenario script sources this file
# with its own arguments:
#   SCENARIO.sh EXE WINE HELPERS WORK
# EXE is pennon.exe, WINE the Wine loader for it and for the helper programs in HELPERS (those of
# the same build: pennon-box-answer.exe, pennon-window-probe.exe, pennon-accessible-client.exe),
# WORK a scratch folder, emptied first. Run by ctest in the Windows build folders, from
# scripts/test-windows, with WINEPREFIX and DISPLAY set and Wine's server up. A scenario starts
# pennon.exe on menu files of its own, answers its boxes and writes what it saw into a transcript
# (the helpers' output, the lines of the trace it names and the exit status), which must equal
# the file of the scenario's name with the extension .expected beside it.
set -euo pipefail

if [[ $# -ne 4 ]]; then
  sed -n '3,4s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
exe=$1 wine=$2 helpers=$3 work=$4
scenario=$(basename "$0" .sh)
expected=$(dirname "${BASH_SOURCE[0]}")/$scenario.expected
transcript=$work/transcript.txt
rm -rf "$work"
mkdir -p "$work"
: >"$transcript"

# Makes the disc folder $work/$1 with pennon.exe and the files that follow, each a name and its
# content for printf's %b.
make_disc() {
  disc=$work/$1
  shift
  mkdir -p "$disc"
  cp "$exe" "$disc/"
  while (($# >= 2)); do
    printf '%b' "$2" >"$disc/$1"
    shift 2
  done
}

# Starts pennon.exe in the last disc folder made, with its trace on, in the environment changed as
# env(1) takes it: "-u NAME" or "NAME=VALUE" for each argument, or "--" alone for no change.
start_pennon() {
  (cd "$disc" && env "$@" PENNON_TRACE=1 timeout 60 "$wine" pennon.exe </dev/null \
    >"$disc/out.txt" 2>"$disc/trace.txt") &
  pennon=$!
}

# A scenario that stops early leaves no pennon.exe behind.
pennon=""
trap '[[ -z $pennon ]] || kill "$pennon" 2>/dev/null || true' EXIT

# Runs helper program $1 with the arguments that follow and prints what it wrote. No Wine
# program's output goes to a pipe (ctest reads the test's output from one), which Wine's server
# would keep open.
helper() {
  local name=$1 status=0
  shift
  timeout 60 "$wine" "$helpers/$name.exe" "$@" </dev/null >"$work/$name.out" 2>"$work/$name.err" ||
    status=$?
  disc_named <"$work/$name.out"
  [[ $status -eq 0 ]] || cat "$work/$name.err" >&2
  return "$status"
}

# Reads the window titled $1 by assistive technology of another process (pennon-accessible-client,
# which presses the button named $2, whose command must open a message box, and then the one
# named $3, which must close the window) while the box is answered OK. The box goes to the
# transcript, the client's account to $work/client.txt.
read_by_client() {
  helper pennon-accessible-client "$1" "$2" "$3" 30 >"$work/client.txt" &
  local client=$!
  helper pennon-box-answer '*' 1 30 >>"$transcript"
  wait "$client"
}

# Copies its input with the last disc folder's Windows path written <disc>: Wine names a host
# folder by drive Z:, and the trace doubles each backslash.
disc_named() {
  python3 -c '
import re, sys
folder = sys.argv[1].replace("/", "\\")
# The doubled form first, so that the single one does not match inside it.
paths = [folder.replace("\\", "\\\\"), folder]
pattern = re.compile("|".join("[A-Z]:" + re.escape(path) for path in paths))
for line in sys.stdin:
    sys.stdout.write(pattern.sub("<disc>", line))
' "$disc"
}

# Waits for pennon.exe, then adds to the transcript the lines of its trace whose first word matches
# the extended expression $1, and its status.
finish_pennon() {
  local status=0
  wait "$pennon" || status=$?
  pennon=""
  grep -E "^($1)( |\$)" "$disc/trace.txt" | disc_named >>"$transcript" || true
  echo "status $status" >>"$transcript"
}

# Adds a heading to the transcript, for a scenario of more than one run.
heading() {
  echo "== $*" >>"$transcript"
}

# Compares the transcript with the expected one, and shows the whole trace where they differ.
compare_transcript() {
  if ! diff -u "$expected" "$transcript" >&2; then
    echo "the last trace:" >&2
    cat "$disc/trace.txt" >&2
    return 1
  fi
}
