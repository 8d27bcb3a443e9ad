#!/usr/bin/env bash
# The conventions every program keeps: --help prints its usage and --version its name and the
# product's one version number, both on standard output with status 0, pennon's without a
# display; each program has its manual page, and pennon-sim's lists the names a script can use.
#   program_conventions_test.sh VERSION MAN_DIR PROGRAM...
set -uo pipefail
version=$1
man_dir=$2
shift 2
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for program in "$@"; do
  name=${program##*/}
  # No display of any kind: the answers come before a toolkit would look for one.
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help 2>/dev/null)
  status=$?
  [[ $status -eq 0 ]] || fail "$name --help ended with status $status"
  [[ $help == usage:* ]] || fail "$name --help printed: ${help:0:80}"
  [[ $help == *"$name "* ]] || fail "$name --help does not name the program"
  shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>/dev/null)
  status=$?
  [[ $status -eq 0 ]] || fail "$name --version ended with status $status"
  [[ $shown == "$name (Pennon) $version" ]] || fail "$name --version printed: $shown"
  page=$man_dir/$name.1
  if [[ ! -s $page ]]; then
    fail "$name has no manual page"
  elif ! grep -q "^\.TH ${name^^} 1 .*Pennon $version" "$page"; then
    fail "$name's manual page is not headed with the version"
  fi
done

sim_page=$man_dir/pennon-sim.1
for control in AutoMain.cmdBut12 AutoMain.exitBut1 AutoMain.verLbl1 Splash.time frmAboutCD \
  AutoMain.Command5; do
  grep -q -x -F ".B $control" "$sim_page" || fail "pennon-sim's page does not list $control"
done

[[ $failures -eq 0 ]]
