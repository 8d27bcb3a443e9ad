#!/usr/bin/env bash
# scripts/ctest-gate on a folder of made-up tests: a test that fails once and then passes fails
# the run unless the retry list names it; named, it passes on its one retry and the summary says
# why; a named test that fails twice fails the run. The summary names each test that failed.
#   ctest_gate_test.sh SOURCE_DIR
set -euo pipefail
gate=$1/scripts/ctest-gate
work=$(mktemp -d "${TMPDIR:-/tmp}/pennon-gate.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# A ctest folder in $1 with a steady test and test $2 (flaky: fails its first run only; broken:
# always fails).
make_tests() {
  local dir=$1 kind=$2
  rm -rf "$dir"
  mkdir -p "$dir"
  {
    echo 'add_test(Steady "true")'
    if [[ $kind == flaky ]]; then
      echo "add_test(Flaky \"sh\" \"-c\" \"[ -e $dir/ran ] || { touch $dir/ran; exit 1; }\")"
    else
      echo 'add_test(Broken "false")'
    fi
  } >"$dir/CTestTestfile.cmake"
}

# Runs the gate on folder $1 with retry list $2; its output in $work/out.txt, its status echoed.
run_gate() {
  local status=0
  PENNON_RETRY_LIST=$2 PENNON_SUMMARY=$work/summary.txt "$gate" "$1" >"$work/out.txt" 2>&1 ||
    status=$?
  echo "$status"
}

printf '# none\n' >"$work/empty.txt"
printf '# tests\nFlaky: the window manager may take the first key\nBroken: never mends\n' \
  >"$work/listed.txt"

make_tests "$work/a" flaky
: >"$work/summary.txt"
[[ $(run_gate "$work/a" "$work/empty.txt") == 1 ]] || fail "an unlisted flaky test passed"
grep -qx 'failed (a), and not on the retry list: Flaky' "$work/out.txt" || fail "$(cat "$work/out.txt")"
grep -qx 'failed (a), and not on the retry list: Flaky' "$work/summary.txt" ||
  fail "summary: $(cat "$work/summary.txt")"
: >"$work/summary.txt"

make_tests "$work/b" flaky
[[ $(run_gate "$work/b" "$work/listed.txt") == 0 ]] || fail "a listed flaky test failed: $(cat "$work/out.txt")"
grep -qx 'passed only on its one retry: Flaky (b): the window manager may take the first key' \
  "$work/summary.txt" || fail "summary: $(cat "$work/summary.txt")"

make_tests "$work/c" broken
[[ $(run_gate "$work/c" "$work/listed.txt") == 1 ]] || fail "a listed test that fails twice passed"
grep -qx 'failed again on its one retry (c): Broken' "$work/summary.txt" ||
  fail "summary: $(cat "$work/summary.txt")"
echo "the gate retries only the listed tests, once"
