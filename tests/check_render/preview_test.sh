#!/usr/bin/env bash
# pennon-check --preview on the X display, as an author uses it: the menu window appears with the
# file's title; each change to a menu file of the tree (written in place or by renaming a new
# file over it, as editors do) prints a new check and shows the window again with the change, on
# the menu that was edited; a change that makes pennon stop closes the window until the next
# change; the window goes when the preview ends.
#   preview_test.sh PENNON_CHECK
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib.sh"
check=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/pennon-preview-test.XXXXXX")
preview=""
cleanup() {
  [[ -z $preview ]] || kill "$preview" 2>/dev/null || true
  [[ -z ${PENNON_XVFB_PID:-} ]] || stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
[[ -n ${DISPLAY:-} ]] || start_xvfb
command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/deps)" >&2; exit 1; }

fail() {
  echo "FAIL: $*" >&2
  echo "--- output" >&2
  cat "$work/out" >&2
  echo "--- errors" >&2
  cat "$work/err" >&2
  exit 1
}
# Waits up to 30 s for a command to succeed.
until_true() {
  local _
  for _ in $(seq 150); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
window_titled() {
  xdotool search --onlyvisible --name "^$1 - Quillmark Pennon 3\\.0\$" >/dev/null 2>&1
}
no_window_titled() {
  ! window_titled "$1"
}
output_has() {
  grep -q -F -- "$1" "$work/out"
}
# A menu with a clean window and the given first lines.
menu() {
  printf '%s\r\n' "$@" 'PlaySound=False' 'ExitButton1.caption=Exit' 'ExitButton1.top=5040' \
    'ExitButton1.command=Exit' 'CommandButton1.caption=More' 'CommandButton1.command=SETFILE=b.pmf'
  for b in 2 3 4 5 6 7 8 9 10 11 12; do printf 'CommandButton%s.visible=False\r\n' "$b"; done
}

mkdir "$work/disc"
menu 'Title=Alpha' 'UnderLine=yes' >"$work/disc/vudur.pmf"
menu 'Title=Second' >"$work/disc/b.pmf"
"$check" --preview "$work/disc/vudur.pmf" >"$work/out" 2>"$work/err" &
preview=$!

until_true window_titled Alpha || fail "no window titled Alpha"
output_has "'yes' is not exactly True or False" || fail "the first check was not printed"

# An editor that writes a new file and renames it over the old one.
menu 'Title=Beta' 'HighLight=maybe' >"$work/disc/vudur.pmf.new"
mv "$work/disc/vudur.pmf.new" "$work/disc/vudur.pmf"
until_true window_titled Beta || fail "no window titled Beta after the change"
until_true no_window_titled Alpha || fail "the window of the old file stayed"
output_has "vudur.pmf changed: checking again" || fail "the change was not reported"
output_has "'maybe' is not exactly True or False" || fail "the new check was not printed"

# A change that makes pennon stop: the check says why and the window goes until the next change.
menu 'Title=Broken' 'BigBan.color=#FF0000' >"$work/disc/vudur.pmf"
until_true output_has "write 255" || fail "the check of the broken file was not printed"
until_true no_window_titled Beta || fail "the window stayed after a change that stops pennon"
until_true grep -q "pennon would stop with this run-time error" "$work/err" ||
  fail "the run-time error was not reported"

# The other menu file of the tree is watched too.
menu 'Title=Gamma' >"$work/disc/vudur.pmf"
until_true window_titled Gamma || fail "no window titled Gamma after the repair"
# The window opens again on the menu that was edited, reached by its button from the top menu.
menu 'Title=Delta' 'WelcomeNote=edited' >"$work/disc/b.pmf"
until_true output_has "b.pmf changed: checking again" || fail "a change to b.pmf was not noticed"
until_true window_titled Delta || fail "the window did not open on the edited b.pmf"
until_true no_window_titled Gamma || fail "the window of the top menu stayed"
# An edit of the top menu opens it again.
menu 'Title=Epsilon' >"$work/disc/vudur.pmf"
until_true window_titled Epsilon || fail "no window titled Epsilon after the top menu's change"

kill "$preview"
wait "$preview" 2>/dev/null || true
preview=""
until_true no_window_titled Epsilon || fail "the window stayed after the preview ended"
echo "preview: all checks passed"
