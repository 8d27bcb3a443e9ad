#!/usr/bin/env bash
# scripts/bundle into a temporary folder, then:
# - the bundle's pennon is the starter, which needs the C library alone, and the menu program is a
#   module in lib/; the prefetch list names runs of pages inside the bundle's files, among them
#   the start of Qt's core library and of the menu module, and the start reads them ahead;
# - the bundle holds pennon (pennon-check only when asked for), stripped, with its debug
#   information beside the bundle, none of Qt's media plugins (sounds and movies need none), ICU's
#   data cut down but readable, and fits in 70 MB;
# - every shared library that the bundled programs, libraries and Qt plugins load resolves inside
#   the bundle (through its run paths, with no LD_LIBRARY_PATH), except the base libraries below;
# - the bundled pennon, beside the demo disc's menu and with the system's Qt hidden (a private
#   mount namespace in which Qt's libraries and plugins are masked), draws its menu window on the
#   display (offscreen without one), plays a sound on the sound server when there is one, and
#   plays its intro movie, with Qt, its plugins and pennon's multimedia module loaded from the
#   bundle;
# - copied with the demo disc to a folder that keeps no exec bits, as a FAT stick, the bundle's
#   autorun.sh, run through sh as the desktop runs it, starts pennon there: the menu window shows
#   that folder's menu and backdrop, with Qt and its plugins loaded from that folder.
#   bundle_test.sh BUILD_DIR PENNON_MEDIA
set -euo pipefail
# The demo disc opens its English menu whatever the languages of the machine that runs this.
export PENNON_LANGUAGE=en
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$1
media=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/pennon-bundle-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
bundle=$work/disc
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The libraries a desktop itself must provide: the C library and loader, the graphics drivers'
# entry points, the X, sound and session bus servers' client libraries, the font configuration and
# GStreamer (with the decoders among its plugins).
base_library() {
  case $1 in
    linux-vdso.so.1 | ld-linux-x86-64.so.2 | libc.so.6 | libm.so.6 | libpthread.so.0 | \
      libdl.so.2 | librt.so.1 | libresolv.so.2 | libGL.so.1 | libGLX.so.0 | \
      libGLdispatch.so.0 | libOpenGL.so.0 | libEGL.so.1 | libgbm.so.1 | libdrm.so.2 | \
      libX11.so.6 | libX11-xcb.so.1 | libxcb.so.1 | libasound.so.2 | libpulse.so.0 | \
      libpulse-simple.so.0 | libdbus-1.so.3 | libfontconfig.so.1 | libfreetype.so.6 | \
      libgst*-1.0.so.0)
      return 0 ;;
  esac
  return 1
}

"$root/scripts/bundle" "$build" "$bundle" >/dev/null
[[ -x $bundle/pennon ]] || fail "pennon is not in the bundle"
[[ ! -e $bundle/pennon-check ]] || fail "pennon-check is in the bundle unasked"
[[ -f $bundle/qt.conf ]] || fail "no qt.conf"
[[ -f $bundle/lib/libpennon-qt-multimedia.so ]] || fail "no multimedia module in lib/"
[[ -f $bundle/lib/libpennon-menu.so ]] || fail "no menu module in lib/"
starter_needs=$(readelf -d "$bundle/pennon" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | xargs)
[[ $starter_needs == libc.so.6 ]] || fail "the starter needs '$starter_needs', not the C library alone"
# The prefetch list: "OFFSET LENGTH PATH", whole pages within each file.
list=$bundle/lib/pennon.prefetch
[[ -s $list ]] || fail "no prefetch list"
while read -r offset length path; do
  if [[ ! -f $bundle/$path ]]; then
    fail "the prefetch list names $path, not in the bundle"
  elif ((offset % 4096 != 0 || length % 4096 != 0 || length == 0 ||
    offset >= $(stat -c %s "$bundle/$path"))); then
    fail "the prefetch list's run $offset+$length is not whole pages of $path"
  fi
done <"$list"
for path in lib/libQt6Core.so.6 lib/libpennon-menu.so; do
  grep -q "^0 [0-9]* $path\$" "$list" || fail "the prefetch list does not begin $path"
done
# The starter reads the list's runs ahead, passing over lines it cannot use: a page of a file the
# start never reads otherwise comes into memory, and the program still starts.
cp "$list" "$work/list"
printf '%s\n' 'not a run' '0 4096' '0 4096 no such file' '0 4096 authoring.md' >>"$list"
resident_pages() {
  vmtouch "$1" | sed -n 's/.*Resident Pages: \([0-9]*\)\/.*/\1/p'
}
sync "$bundle/authoring.md"
vmtouch -q -e "$bundle/authoring.md"
[[ $(resident_pages "$bundle/authoring.md") -eq 0 ]] ||
  fail "authoring.md stayed in memory after its eviction (the folder is on a memory file system?)"
version=$(cd "$bundle" && env -u LD_LIBRARY_PATH ./pennon --version) ||
  fail "the starter did not start the menu program (status $?)"
[[ $version == pennon\ * ]] || fail "pennon --version through the starter printed '$version'"
[[ $(resident_pages "$bundle/authoring.md") -gt 0 ]] ||
  fail "the starter did not read the prefetch list's runs ahead"
cp "$work/list" "$list"
[[ ! -e $bundle/plugins/multimedia ]] || fail "Qt's media plugins are in the bundle"
# ICU's data, cut down, still opens: the bundle's ICU converts text (uconv calls ICU's start-up,
# which fails with U_FILE_ACCESS_ERROR when the data cannot be read).
[[ $(printf 'caf\xc3\xa9' | LD_LIBRARY_PATH=$bundle/lib uconv -f utf-8 -t utf-16le | od -An -tx1 |
  tr -d ' \n') == 630061006600e900 ]] || fail "the bundle's ICU cannot read its data"
size=$(du -sb "$bundle" | cut -f1)
((size <= 70000000)) || fail "the bundle takes $size bytes, over 70 MB"

# What the loader finds for each object of the bundle; each is stripped, and our own objects'
# debug information lies beside the bundle, found by the name each object carries.
mapfile -t objects < <(printf '%s\n' "$bundle/pennon";
  find "$bundle/lib" "$bundle/plugins" -name '*.so*' -type f)
for object in "${objects[@]}"; do
  if readelf -S "$object" | grep -Eq ' \.(debug_info|symtab) '; then
    fail "${object#"$bundle"/} is not stripped"
  fi
  # Libraries and plugins are read, never run: no execute bits (Debian refuses them so).
  [[ $object == "$bundle/pennon" || ! -x $object ]] || fail "${object#"$bundle"/} is executable"
done
for object in pennon lib/libpennon-menu.so lib/libpennon-qt-multimedia.so; do
  link=$(readelf --string-dump=.gnu_debuglink "$bundle/$object" | sed -n 's/^ *\[ *0\] *//p')
  readelf -S "$bundle.debug/$link" 2>/dev/null | grep -q ' \.debug_info ' ||
    fail "$object: no debug information in $bundle.debug/ under '$link'"
done
[[ -n $(find "$bundle/plugins/platforms" -name 'libqoffscreen.so') ]] ||
  fail "no offscreen platform plugin"
# Each library an object of the bundle needs itself is found by the loader in the bundle, unless
# it is a base library (what the base libraries need in turn is the system's business).
checked=0
for object in "${objects[@]}"; do
  declare -A found=()
  while read -r name arrow path _; do
    [[ $arrow == "=>" ]] && found[$name]=$path
  done < <(env -u LD_LIBRARY_PATH ldd "$object")
  for name in $(readelf -d "$object" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
    checked=$((checked + 1))
    base_library "$name" && continue
    path=${found[$name]:-not found}
    [[ $path == "not found" ]] || path=$(realpath -m "$path")
    if [[ $path == "not found" ]]; then
      fail "${object#"$bundle"/}: $name is not found"
    elif [[ $path != "$bundle"/lib/* ]]; then
      fail "${object#"$bundle"/}: $name comes from $path, outside the bundle"
    fi
  done
  unset found
done
[[ $checked -gt 0 ]] || fail "no object of the bundle needs any library"

# The demo disc beside the program, as on the medium.
cp -r "$root/examples/demo-disc/." "$bundle/"
bash "$root/examples/demo-disc/media.sh" "$bundle" "$media"
sed -i 's/^ShowSplash=True/ShowSplash=False/' "$bundle/vudur.pmf"

# The system's Qt hidden: each of its libraries replaced by an empty file, its plugins by an empty
# folder, seen by the program alone. As root in a mount namespace; otherwise in a user namespace
# of our own as well.
namespace=(unshare --mount --propagation private)
[[ $EUID -eq 0 ]] || namespace=(unshare --user --map-root-user --mount --propagation private)
: >"$work/empty"
# shellcheck disable=SC2016 # expanded by the inner shell
hide_qt='for f in /usr/lib/*/libQt6*.so*; do
    [[ -f $f && ! -L $f ]] && mount --bind "$1" "$f"
  done
  for d in /usr/lib/*/qt6; do mount -t tmpfs none "$d"; done
  shift
  exec "$@"'
platform=offscreen
[[ -n ${DISPLAY:-} ]] && platform=xcb
# The sound server's events, heard from the start. A change of the sink (its mute toggled) is the
# sentinel: once the listener has written one, it has written everything that came before.
[[ -n ${PULSE_SERVER:-} ]] || fail "no sound server: run this test under scripts/with-pulseaudio"
pactl subscribe >"$work/sound-events" 2>/dev/null &
listener=$!
heard_sentinel() {
  local before _
  before=$(grep -c "'change' on sink " "$work/sound-events" || true)
  pactl set-sink-mute @DEFAULT_SINK@ toggle
  for _ in $(seq 100); do
    (($(grep -c "'change' on sink " "$work/sound-events" || true) > before)) && return 0
    sleep 0.1
  done
  fail "the sound server's events were not heard"
}
heard_sentinel
(cd "$bundle" && "${namespace[@]}" bash -c "$hide_qt" hide-qt "$work/empty" \
  env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=$platform PENNON_REPORT_FIRST_PAINT=1 \
  PENNON_REPORT_MOVIE_FIRST_FRAME=1 PENNON_EXIT_AFTER_MOVIE_FIRST_FRAME=1 LD_DEBUG=libs \
  LD_DEBUG_OUTPUT="$work/loader" timeout 60 ./pennon >"$work/out" 2>"$work/err") ||
  fail "the bundled pennon ended with status $?"
heard_sentinel
pactl set-sink-mute @DEFAULT_SINK@ 0
kill "$listener" 2>/dev/null || true
wait "$listener" 2>/dev/null || true
grep -q "'new' on sink-input" "$work/sound-events" ||
  fail "the bundled pennon played nothing on the sound server"
grep -q '^first-paint-ms [0-9]' "$work/err" || fail "the bundled pennon drew no menu window"
grep -q '^movie-first-frame-ms [0-9]' "$work/err" || fail "the bundled pennon showed no movie"
# Each object the loader started, by its full path.
loaded=$(cat "$work"/loader.* | sed -n 's/.*calling init: \(\/.*\)/\1/p' | sort -u)
grep -q "^$bundle/lib/libQt6Core.so" <<<"$loaded" || fail "Qt was not loaded from the bundle"
plugin=libqoffscreen.so
[[ $platform == xcb ]] && plugin=libqxcb.so
grep -q "^$bundle/plugins/platforms/$plugin" <<<"$loaded" ||
  fail "the $platform plugin was not loaded from the bundle"
grep -q "^$bundle/lib/libpennon-qt-multimedia.so" <<<"$loaded" ||
  fail "the multimedia module was not loaded from the bundle"
grep -q "^$bundle/lib/libpennon-menu.so" <<<"$loaded" ||
  fail "the menu module was not loaded from the bundle"
while read -r path; do
  fail "loaded from outside the bundle: $path"
done < <(grep -E 'libQt6|/qt6/plugins/' <<<"$loaded" | grep -v "^$bundle/" || true)

# The bundle and the demo disc on a stick without exec bits: autorun.sh starts pennon through the
# dynamic loader, and pennon finds its folder, its libraries and Qt's plugins all the same.
stick=$(realpath "$work")/stick
cp -r "$bundle" "$stick"
find "$stick" -type f -exec chmod a-x {} +
[[ -z $(find "$stick" -type f -perm /111) ]] || fail "the stick's files kept exec bits"
(cd "$stick" && "${namespace[@]}" bash -c "$hide_qt" hide-qt "$work/empty" \
  env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=$platform PENNON_TRACE=1 PENNON_REPORT_FIRST_PAINT=1 \
  PENNON_EXIT_AFTER_FIRST_PAINT=1 LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/stick-loader" \
  timeout 60 sh autorun.sh >"$work/stick-out" 2>"$work/stick-err") ||
  fail "autorun.sh on the stick ended with status $?: $(cat "$work/stick-err")"
grep -qx 'Show AutoMain modeless' "$work/stick-err" ||
  fail "autorun.sh on the stick showed no menu window: $(cat "$work/stick-err")"
# The backdrop named in the stick's vudur.pmf, from the stick's folder.
grep -qxF "LoadPicture AutoMain \"${stick}\\\\backdrop.bmp\"" "$work/stick-err" ||
  fail "the menu on the stick drew no backdrop from the stick: $(cat "$work/stick-err")"
! grep -q '^Error ' "$work/stick-err" || fail "the menu on the stick failed: $(cat "$work/stick-err")"
grep -q '^first-paint-ms [0-9]' "$work/stick-err" || fail "the menu on the stick was not drawn"
loaded=$(cat "$work"/stick-loader.* | sed -n 's/.*calling init: \(\/.*\)/\1/p' | sort -u)
for object in lib/libpennon-menu.so lib/libQt6Core.so "plugins/platforms/$plugin"; do
  grep -q "^$stick/$object" <<<"$loaded" || fail "$object was not loaded from the stick"
done
while read -r path; do
  fail "loaded from outside the stick: $path"
done < <(grep -E 'libQt6|/qt6/plugins/|libpennon' <<<"$loaded" | grep -v "^$stick/" || true)

# Asked for, pennon-check joins the bundle and checks the demo disc from there.
"$root/scripts/bundle" --with-check "$build" "$work/with-check" >/dev/null
if [[ -x $work/with-check/pennon-check ]]; then
  env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "$work/with-check/pennon-check" --dry-run \
    "$bundle/vudur.pmf" >"$work/check-out" 2>&1 || fail "the bundled pennon-check ended with $?"
  grep -q '^  button 1 "Read Me First": opens ' "$work/check-out" ||
    fail "the bundled pennon-check did not list the demo disc's buttons"
else
  fail "pennon-check is not in the bundle made --with-check"
fi

if [[ $failures -gt 0 ]]; then
  cat "$work/err" >&2
  exit 1
fi
echo "bundle: $((size / 1000000)) MB; $checked library lookups inside the bundle or the base list;"
echo "pennon drew the demo with the system's Qt hidden"
