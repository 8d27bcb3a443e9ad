#!/usr/bin/env bash
# When the multimedia module and the libraries of Qt Multimedia are loaded, as the dynamic loader
# reports it (LD_DEBUG=files), for the pennon program on the X display:
# - a menu that names no sound or movie draws its window without loading them;
# - the demo disc (background loop, welcome sound, intro movie) draws its window first, then
#   loads them, and its movie reaches the screen through them.
#   multimedia_loading_test.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib.sh"
# The demo disc opens its English menu whatever the languages of the machine that runs this.
export PENNON_LANGUAGE=en
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/pennon-multimedia-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the pennon of folder $1 with the switches given; its standard error, the loader's report
# included, goes to $work/$2.
run() {
  local disc=$1 out=$work/$2
  shift 2
  (cd "$disc" && env "$@" LD_DEBUG=files timeout 60 ./pennon 2>"$out") ||
    fail "pennon in ${disc##*/} ended with status $?"
}
# The first line of file $2 matching $1, as a line number (0: none).
line_of() {
  grep -n -m1 -e "$1" "$2" | cut -d: -f1 || echo 0
}

mkdir -p "$work/one"
cp "$build/app/pennon/pennon" "$work/one/"
printf 'Title=One line\r\n' >"$work/one/vudur.pmf"
run "$work/one" one.err PENNON_REPORT_FIRST_PAINT=1 PENNON_EXIT_AFTER_FIRST_PAINT=1
[[ $(line_of '^first-paint-ms ' "$work/one.err") -gt 0 ]] || fail "the one-line menu drew nothing"
if grep -E 'file=[^ ]*(libQt6Multimedia|libpennon-qt-multimedia)' "$work/one.err"; then
  fail "the one-line menu loaded multimedia libraries"
fi

assemble_demo_disc "$build" "$work/demo" >/dev/null
sed -i 's/^ShowSplash=True/ShowSplash=False/' "$work/demo/vudur.pmf"
run "$work/demo" demo.err PENNON_REPORT_FIRST_PAINT=1 PENNON_REPORT_MOVIE_FIRST_FRAME=1 \
  PENNON_EXIT_AFTER_MOVIE_FIRST_FRAME=1
painted=$(line_of '^first-paint-ms ' "$work/demo.err")
module=$(line_of 'file=[^ ]*libpennon-qt-multimedia.so ' "$work/demo.err")
multimedia=$(line_of 'file=libQt6Multimedia.so' "$work/demo.err")
frame=$(line_of '^movie-first-frame-ms ' "$work/demo.err")
[[ $painted -gt 0 ]] || fail "the demo disc drew no menu window"
[[ $module -gt 0 && $multimedia -gt 0 ]] || fail "the demo disc loaded no multimedia module"
[[ $frame -gt 0 ]] || fail "the demo disc's movie showed no frame"
[[ $painted -lt $module && $painted -lt $multimedia ]] ||
  fail "the demo disc loaded multimedia libraries before its window was drawn"
[[ $module -lt $frame ]] || fail "the movie's frame came before the module was loaded"

if [[ $failures -gt 0 ]]; then
  grep -v -E '^ *[0-9]+:' "$work"/*.err >&2 || true
  exit 1
fi
echo "multimedia loading: none for a silent menu; after the first paint on the demo disc"
