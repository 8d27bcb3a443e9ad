#!/usr/bin/env bash
# pennon-disc end to end on this build:
# - init makes a starter medium that pennon-check --werror passes, with the windows' own fonts;
# - build writes images of the demo disc and of a medium with long mixed-case names (up to 103
#   characters, and a path nine folders deep), blanks, leading dashes and a script with its exec bit (the medium's folder and the image's name
#   begin with dashes too), with this build's Linux bundle (scripts/bundle) and stand-ins for
#   the 32-bit and 64-bit pennon.exe: the real ones need the Windows build and are started from
#   an image under Wine by scripts/test-windows;
# - each image, read back with xorriso, holds the names as written in Rock Ridge and in Joliet,
#   the exec bits, the program's files and autorun.inf with both Windows programs and the
#   medium's label, and the volume
#   ids fitted to ISO 9660 and Joliet, Qt's translations of the menus' languages only; pennon-check passes on the extracted tree (a warning of the deep path alone), pennon-disc verify passes on the image and the tree, and the Linux
#   program started from there through its autorun launcher, and through autorun.sh run by sh
#   as a desktop runs it, draws its menu window;
# - --label, else the menu's title, else the folder's name labels the medium;
# - a medium with an error is refused, and written with --force.
#   disc_image_test.sh BUILD_DIR
set -euo pipefail
# The demo disc opens its English menu whatever the languages of the machine that runs this.
export PENNON_LANGUAGE=en
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$1
disc_tool=$build/app/pennon-disc/pennon-disc
check_tool=$build/app/pennon-check/pennon-check
media=$build/tools/pennon-media/pennon-media
work=$(mktemp -d "${TMPDIR:-/tmp}/pennon-disc-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
command -v xorriso >/dev/null || { echo "xorriso is missing (scripts/deps)" >&2; exit 1; }
platform=offscreen
[[ -n ${DISPLAY:-} ]] && platform=xcb

# The starter medium, checked as an author checks it.
"$disc_tool" init "$work/starter" >/dev/null
QT_QPA_PLATFORM=offscreen "$check_tool" --werror "$work/starter/vudur.pmf" >"$work/starter.out" ||
  fail "pennon-check finds errors or warnings in the starter medium: $(cat "$work/starter.out")"
[[ $(cat "$work/starter.out") == "0 errors, 0 warnings in 1 menu file" ]] ||
  fail "pennon-check reports on the starter medium: $(cat "$work/starter.out")"
"$disc_tool" init "$work/starter" 2>/dev/null && fail "init wrote into a folder that is not empty"

# The programs that go on every medium: this build's bundle, and stand-ins for both pennon.exe.
"$root/scripts/bundle" "$build" "$work/bundle" >/dev/null
printf 'MZ stand-in for pennon.exe\n' >"$work/pennon.exe"
printf 'MZ stand-in for the 64-bit pennon.exe\n' >"$work/pennon64.exe"

# The demo disc.
demo=$work/demo
mkdir -p "$demo"
cp -r "$root/examples/demo-disc/." "$demo/"
rm "$demo/media.sh"
bash "$root/examples/demo-disc/media.sh" "$demo" "$media"

# A medium with long names in mixed case, blanks, dashes and a title that is not ASCII: names of
# 65 and 103 characters (the longest that Joliet's long names hold) and a path nine folders deep
# and over 240 characters long.
long="$work/-Long Names Medium"
name65="A Report On The Harbour Survey Of 2027 With Maps And Tables 1.txt"
name103="The Complete Field Guide To The Birds Of The Northern Coast - Second Edition Revised And Enlarged 1.txt"
deep="Level 1 Of A Deep Tree Of Folders"
for level in 2 3 4 5 6 7 8 9; do deep+="/Level $level Of A Deep Tree Of Folders"; done
[[ ${#name65} -eq 65 && ${#name103} -eq 103 && ${#deep} -gt 240 ]] || fail "the long names' lengths"
mkdir -p "$long/Documents and Notes/Deeper Folder With A Long Name" "$long/Tools" "$long/$deep"
deep_windows=${deep//\//\\}
cat >"$long/vudur.pmf" <<MENU
Title=Océan Notes: Long Names
PlaySound=False
CommandButton1.caption=Notes
CommandButton1.command=path+\Documents and Notes\A Rather Long Document Name With Blanks.txt
CommandButton2.caption=Deeper
CommandButton2.command=path+\Documents and Notes\Deeper Folder With A Long Name\MixedCase-ReadMe.TXT
CommandButton3.caption=Dash
CommandButton3.command=path+\-leading dash.txt
CommandButton4.caption=Install
CommandButton4.command=path+\Tools\Install Tools.sh
CommandButton5.caption=Survey
CommandButton5.command=path+\Documents and Notes\\$name65
CommandButton6.caption=Field guide
CommandButton6.command=path+\\$name103
CommandButton7.caption=Deepest
CommandButton7.command=path+\\$deep_windows\\Deepest.txt
CommandButton8.visible=False
CommandButton9.visible=False
CommandButton10.visible=False
CommandButton11.visible=False
CommandButton12.visible=False
ExitButton1.caption=Exit
ExitButton1.command=Exit
ExitButton1.top=5040
MENU
long_names=("Documents and Notes/A Rather Long Document Name With Blanks.txt"
  "Documents and Notes/Deeper Folder With A Long Name/MixedCase-ReadMe.TXT"
  "-leading dash.txt" "Tools/Install Tools.sh" "Documents and Notes/$name65" "$name103"
  "$deep/Deepest.txt")
for name in "${long_names[@]}"; do printf 'text\n' >"$long/$name"; done
printf '#!/bin/sh\necho installed\n' >"$long/Tools/Install Tools.sh"
chmod +x "$long/Tools/Install Tools.sh"

# Writes image $2 of medium $1 with options $3...; its output in $2.out.
build_image() {
  local medium=$1 image=$2
  shift 2
  QT_QPA_PLATFORM=offscreen "$disc_tool" build --windows "$work/pennon.exe" \
    --windows64 "$work/pennon64.exe" --linux "$work/bundle" "$@" -- "$medium" "$image" \
    >"$image.out" 2>&1
}

# The Joliet volume id of image $1, as UTF-8: from the supplementary volume descriptor whose
# escape sequence names UCS-2 (%/@, %/C or %/E).
joliet_volume_id() {
  local sector head
  for sector in $(seq 16 40); do
    head=$(dd if="$1" bs=2048 skip="$sector" count=1 status=none | head -c 91 | od -An -v -tx1 |
      tr -d ' \n')
    [[ ${head:0:2} == ff ]] && return 1
    if [[ ${head:0:2} == 02 && ${head:176:6} == 252f4[035] ]]; then
      dd if="$1" bs=1 skip=$((sector * 2048 + 40)) count=32 status=none |
        iconv -f UTF-16BE -t UTF-8 | sed 's/ *$//'
      return 0
    fi
  done
  return 1
}

# Reads image $1 back into folder $2 and checks it: label $3 (ISO 9660) and $4 (Joliet), the
# autorun.inf of label $5, and the medium's files $6...
check_image() {
  local image=$1 tree=$2 iso_id=$3 joliet_id=$4 label=$5 name
  shift 5
  local names=("$@")
  xorriso -no_rc -report_about SORRY -osirrox on -indev "$image" -extract / "$tree" 2>/dev/null ||
    { fail "${image##*/}: cannot be extracted"; return; }
  # Rock Ridge: names, exec bits, the program's files.
  for name in "${names[@]}" pennon autorun autorun.sh qt.conf lib plugins pennon.exe pennon64.exe \
    autorun.inf .xdg-volume-info .VolumeIcon.png .VolumeIcon.icns; do
    [[ -e $tree/$name ]] || fail "${image##*/}: $name is missing"
  done
  for name in pennon autorun; do
    [[ -x $tree/$name ]] || fail "${image##*/}: $name lost its exec bit"
  done
  [[ ! -x $tree/vudur.pmf ]] || fail "${image##*/}: vudur.pmf gained an exec bit"
  [[ ! -e $tree/authoring.md ]] || fail "${image##*/}: the authors' guide is on the medium"
  cmp -s "$tree/pennon.exe" "$work/pennon.exe" || fail "${image##*/}: pennon.exe is not the one given"
  cmp -s "$tree/pennon64.exe" "$work/pennon64.exe" ||
    fail "${image##*/}: pennon64.exe is not the one given"
  # Joliet: what Windows reads, the names as written.
  xorriso -no_rc -report_about SORRY -read_fs norock -indev "$image" -find / 2>/dev/null |
    sed "s/^'\(.*\)'$/\1/" >"$tree.joliet"
  for name in "${names[@]}" pennon.exe pennon64.exe autorun.inf; do
    grep -qxF "/$name" "$tree.joliet" || fail "${image##*/}: Joliet has no /$name"
  done
  # The volume ids.
  local pvd
  pvd=$(dd if="$image" bs=1 skip=$((16 * 2048 + 40)) count=32 status=none | sed 's/ *$//')
  [[ $pvd == "$iso_id" ]] || fail "${image##*/}: ISO 9660 volume id '$pvd', not '$iso_id'"
  pvd=$(joliet_volume_id "$image") || pvd="(none)"
  [[ $pvd == "$joliet_id" ]] || fail "${image##*/}: Joliet volume id '$pvd', not '$joliet_id'"
  # autorun.inf: ASCII with CR LF, or UTF-16 LE with its byte-order mark for other labels; the
  # 32-bit program for every Windows, then the 64-bit one, which 64-bit Windows prefers.
  local inf expected
  expected=$(printf '[AutoRun]\r\nopen=pennon.exe\r\nicon=pennon.exe\r\nlabel=%s\r\naction=%s\r\n[AutoRun.Amd64]\r\nopen=pennon64.exe\r\nicon=pennon64.exe\r\nlabel=%s\r\naction=%s\r\n' \
    "$label" "$label" "$label" "$label")
  if [[ $(head -c 2 "$tree/autorun.inf" | od -An -tx1 | tr -d ' ') == fffe ]]; then
    inf=$(iconv -f UTF-16 -t UTF-8 "$tree/autorun.inf")
  else
    inf=$(cat "$tree/autorun.inf")
  fi
  [[ $inf == "$expected" ]] || fail "${image##*/}: autorun.inf is: $inf"
  # The checks pass on the tree as the disc holds it; the one warning allowed is of a folder
  # deeper than plain ISO 9660 holds, which the long names' medium has on purpose.
  QT_QPA_PLATFORM=offscreen "$check_tool" "$tree/vudur.pmf" >"$tree.check" ||
    fail "${image##*/}: pennon-check fails on the extracted tree: $(cat "$tree.check")"
  ! grep -v 'warning: the folder lies 8 levels below the root' "$tree.check" |
    grep -q ': warning: ' || fail "${image##*/}: pennon-check warns: $(cat "$tree.check")"
  # Read back, the image and the tree match what was written.
  "$disc_tool" verify "$image" >"$tree.verify" 2>&1 ||
    fail "${image##*/}: verify fails on the image: $(cat "$tree.verify")"
  "$disc_tool" verify "$tree" >"$tree.verify" 2>&1 ||
    fail "${image##*/}: verify fails on the extracted tree: $(cat "$tree.verify")"
}

# Starts the Linux program from extracted tree $1 through launcher command $2..., as the desktop
# does, with the root as current directory; its menu window is drawn.
start_linux() {
  local tree=$1
  shift
  (cd "$tree" && env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=$platform PENNON_REPORT_FIRST_PAINT=1 \
    PENNON_EXIT_AFTER_FIRST_PAINT=1 timeout 60 "$@" >"$tree.run-out" 2>"$tree.run-err") ||
    fail "${tree##*/}: $* from the image ended with status $?: $(cat "$tree.run-err")"
  grep -q '^first-paint-ms [0-9]' "$tree.run-err" ||
    fail "${tree##*/}: $* from the image drew no menu window"
}

if build_image "$demo" "$work/demo.iso"; then
  grep -q 'Wrote .*demo.iso (label HALYARD_ATLAS_2027), [0-9.]* MB: [0-9]*% of a 700 MB CD, [0-9]*% of a 4.7 GB DVD$' \
    "$work/demo.iso.out" || fail "demo.iso: no size against a CD and a DVD: $(cat "$work/demo.iso.out")"
  ! grep -q 'WARNING\|SORRY' "$work/demo.iso.out" ||
    fail "demo.iso: xorriso warns: $(cat "$work/demo.iso.out")"
  check_image "$work/demo.iso" "$work/demo-tree" HALYARD_ATLAS_2027 "Halyard Atlas 20" \
    "Halyard Atlas 2027" vudur.pmf extras.pmf vudur.de.pmf intro.avi docs/readme.txt
  # Of Qt's translations, only those of the menus' languages: German beside the built-in English.
  [[ -f $work/demo-tree/translations/qtbase_de.qm ]] || fail "demo.iso: no German Qt translation"
  [[ $(find "$work/demo-tree/translations" -type f | wc -l) -eq 1 ]] ||
    fail "demo.iso: translations of other languages: $(ls "$work/demo-tree/translations")"
  start_linux "$work/demo-tree" ./autorun
  start_linux "$work/demo-tree" sh autorun.sh
else
  fail "demo.iso was not written: $(cat "$work/demo.iso.out")"
fi

if build_image "$long" "$work/--Long image.iso"; then
  check_image "$work/--Long image.iso" "$work/long-tree" OC_AN_NOTES_LONG_NAMES \
    "Océan Notes_ Lon" "Océan Notes: Long Names" vudur.pmf "${long_names[@]}"
  [[ -x "$work/long-tree/Tools/Install Tools.sh" ]] || fail "the script lost its exec bit"
  [[ ! -e $work/long-tree/translations ]] || fail "an English medium carries Qt's translations"
  start_linux "$work/long-tree" ./autorun
else
  fail "the long names' image was not written: $(cat "$work/--Long image.iso.out")"
fi
# --label names the medium whatever its title.
if build_image "$long" "$work/labelled.iso" --label "Field Guide"; then
  [[ $(joliet_volume_id "$work/labelled.iso") == "Field Guide" ]] ||
    fail "labelled.iso: --label is not the Joliet volume id"
else
  fail "labelled.iso was not written: $(cat "$work/labelled.iso.out")"
fi

# A menu without a title: the folder's name labels the medium.
mkdir -p "$work/untitled disc"
printf 'PlaySound=False\r\nExitButton1.command=Exit\r\n' >"$work/untitled disc/vudur.pmf"
if build_image "$work/untitled disc" "$work/untitled.iso"; then
  [[ $(joliet_volume_id "$work/untitled.iso") == "untitled disc" ]] ||
    fail "untitled.iso: the folder's name is not the Joliet volume id"
  grep -q '(label UNTITLED_DISC)' "$work/untitled.iso.out" ||
    fail "untitled.iso: the folder's name is not the volume id: $(cat "$work/untitled.iso.out")"
else
  fail "untitled.iso was not written: $(cat "$work/untitled.iso.out")"
fi

# A medium with an error: refused, and no image; written with --force.
mkdir -p "$work/faulty"
printf 'Title=Faulty\r\nBigBan.color=blue\r\n' >"$work/faulty/vudur.pmf"
build_image "$work/faulty" "$work/faulty.iso" && fail "a medium with an error was written"
grep -q "error: colour 'blue'" "$work/faulty.iso.out" || fail "the refusal names no error"
[[ ! -e $work/faulty.iso ]] || fail "a refused medium left an image"
build_image "$work/faulty" "$work/faulty.iso" --force || fail "--force wrote no image"
[[ -s $work/faulty.iso ]] || fail "--force wrote no image"
[[ -z $(find "$work" -maxdepth 1 -name '*.partial') ]] || fail "a partial image was left behind"

if [[ $failures -gt 0 ]]; then
  exit 1
fi
echo "disc images: demo disc and long names written, read back, checked and started"
