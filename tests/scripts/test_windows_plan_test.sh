#!/usr/bin/env bash
# scripts/test-windows --plan, on this machine's own answer and with the 32-bit probe made to
# answer no: a machine that cannot execute 32-bit programs installs no i386 package, still
# builds and checks both Windows builds, runs the 64-bit tests and says why the 32-bit ones did
# not run. The path of such machines is thereby tried on every machine. A probe that cannot run
# for another reason (a temporary folder mounted noexec) ends the run instead of reading as no.
#   test_windows_plan_test.sh SOURCE_DIR
set -euo pipefail
script=$1/scripts/test-windows

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# Checks the plan in $1 for a machine that executes 32-bit programs ($2 = yes) or not.
check_plan() {
  local plan=$1 executes=$2 first packages
  first=$(head -n 1 <<<"$plan")
  packages=$(sed -n 's/^packages: //p' <<<"$plan")
  grep -qw wine64 <<<"$packages" || fail "no wine64 among the packages: $packages"
  grep -qw wine64-preloader <<<"$packages" || fail "no preloader for wine64: $packages"
  grep -qx 'built and checked: x86 x64' <<<"$plan" || fail "both builds not checked:"$'\n'"$plan"
  if [[ $executes == yes ]]; then
    [[ $first == "32-bit programs: this machine executes them; the 32 and 64-bit Windows tests run" ]] ||
      fail "first line: $first"
    grep -q 'wine32:i386' <<<"$packages" || fail "no wine32:i386 to run 32-bit programs"
    grep -qx 'run under Wine: x64 x86' <<<"$plan" || fail "not both run:"$'\n'"$plan"
    ! grep -q 'not run' <<<"$plan" || fail "a test said not run:"$'\n'"$plan"
  else
    [[ $first == "32-bit programs: this machine cannot execute them; the 32-bit build is checked, not run" ]] ||
      fail "first line: $first"
    ! grep -q ':i386' <<<"$packages" || fail "i386 packages planned: $packages"
    grep -qx 'run under Wine: x64' <<<"$plan" || fail "not the 64-bit tests alone:"$'\n'"$plan"
    [[ $(tail -n 1 <<<"$plan") == \
      "32-bit Windows tests not run: this machine cannot execute 32-bit programs" ]] ||
      fail "the 32-bit tests not said to be skipped:"$'\n'"$plan"
  fi
}

plan=$(PENNON_32BIT_EXEC=no "$script" --plan)
check_plan "$plan" no

# This machine's own answer, whichever it is, gives a consistent plan.
plan=$(env -u PENNON_32BIT_EXEC "$script" --plan)
if grep -q 'this machine executes them' <<<"$plan"; then
  check_plan "$plan" yes
  echo "this machine executes 32-bit programs"
else
  check_plan "$plan" no
  echo "this machine cannot execute 32-bit programs"
fi

# A noexec temporary folder, in a mount namespace of this test's own: the probe's "Permission
# denied" is no answer about the kernel.
status=0
# shellcheck disable=SC2016 # expanded by the inner shell
out=$(unshare --map-root-user --mount bash -c 'dir=$(mktemp -d) &&
  mount -t tmpfs -o noexec tmpfs "$dir" && TMPDIR=$dir "$0" --plan' "$script" 2>&1) || status=$?
[[ $status -ne 0 ]] || fail "a noexec temporary folder read as an answer:"$'\n'"$out"
grep -q 'the 32-bit probe .* failed with status 126: .*Permission denied' <<<"$out" ||
  fail "the probe's failure not named:"$'\n'"$out"
! grep -q '^packages:' <<<"$out" || fail "a plan made after the probe failed:"$'\n'"$out"
