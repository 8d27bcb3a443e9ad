#!/usr/bin/env bash
# scripts/bundle into a temporary folder, then:
# - every shared library that the bundled programs, libraries and Qt plugins load resolves inside
#   the bundle (through its run paths, with no LD_LIBRARY_PATH), except the base libraries below;
# - the bundled pennon, beside the demo disc's menu, draws its menu window offscreen and plays its
#   intro movie, with Qt, its plugins and pennon's multimedia module loaded from the bundle.
#   bundle_test.sh BUILD_DIR PENNON_MEDIA
set -euo pipefail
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
# entry points, the X and sound servers' client libraries, the font configuration and GStreamer
# (with the decoders among its plugins).
base_library() {
  case $1 in
    linux-vdso.so.1 | ld-linux-x86-64.so.2 | libc.so.6 | libm.so.6 | libpthread.so.0 | \
      libdl.so.2 | librt.so.1 | libresolv.so.2 | libGL.so.1 | libGLX.so.0 | \
      libGLdispatch.so.0 | libOpenGL.so.0 | libEGL.so.1 | libgbm.so.1 | libdrm.so.2 | \
      libX11.so.6 | libX11-xcb.so.1 | libxcb.so.1 | libasound.so.2 | libpulse.so.0 | \
      libpulse-simple.so.0 | libfontconfig.so.1 | libfreetype.so.6 | libgst*-1.0.so.0)
      return 0 ;;
  esac
  return 1
}

"$root/scripts/bundle" "$build" "$bundle" >/dev/null
for program in pennon pennon-check; do
  [[ -x $bundle/$program ]] || fail "$program is not in the bundle"
done
[[ -f $bundle/qt.conf ]] || fail "no qt.conf"
[[ -f $bundle/lib/libpennon-qt-multimedia.so ]] || fail "no multimedia module in lib/"

# What the loader finds for each object of the bundle.
mapfile -t objects < <(printf '%s\n' "$bundle/pennon" "$bundle/pennon-check";
  find "$bundle/lib" "$bundle/plugins" -name '*.so*' -type f)
[[ -n $(find "$bundle/plugins/platforms" -name 'libqoffscreen.so') ]] ||
  fail "no offscreen platform plugin"
checked=0
for object in "${objects[@]}"; do
  while read -r name arrow path _; do
    [[ $arrow == "=>" ]] || continue
    checked=$((checked + 1))
    if [[ $path == "not" ]]; then
      fail "${object#"$bundle"/}: $name is not found"
    elif [[ $path != "$bundle"/lib/* ]] && ! base_library "$name"; then
      fail "${object#"$bundle"/}: $name comes from $path, outside the bundle"
    fi
  done < <(LD_LIBRARY_PATH="$bundle/lib" ldd "$object")
done
[[ $checked -gt 0 ]] || fail "ldd listed no library at all"

# The demo disc beside the program, as on the medium.
cp -r "$root/examples/demo-disc/." "$bundle/"
bash "$root/examples/demo-disc/media.sh" "$bundle" "$media"
sed -i 's/^ShowSplash=True/ShowSplash=False/' "$bundle/vudur.pmf"
(cd "$bundle" && env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen PENNON_REPORT_FIRST_PAINT=1 \
  PENNON_REPORT_MOVIE_FIRST_FRAME=1 PENNON_EXIT_AFTER_MOVIE_FIRST_FRAME=1 LD_DEBUG=libs \
  LD_DEBUG_OUTPUT="$work/loader" timeout 60 ./pennon >"$work/out" 2>"$work/err") ||
  fail "the bundled pennon ended with status $?"
grep -q '^first-paint-ms [0-9]' "$work/err" || fail "the bundled pennon drew no menu window"
grep -q '^movie-first-frame-ms [0-9]' "$work/err" || fail "the bundled pennon showed no movie"
# Each object the loader started, by its full path.
loaded=$(cat "$work"/loader.* | sed -n 's/.*calling init: \(\/.*\)/\1/p' | sort -u)
grep -q "^$bundle/lib/libQt6Core.so" <<<"$loaded" || fail "Qt was not loaded from the bundle"
grep -q "^$bundle/plugins/platforms/libqoffscreen.so" <<<"$loaded" ||
  fail "the offscreen plugin was not loaded from the bundle"
grep -q "^$bundle/lib/libpennon-qt-multimedia.so" <<<"$loaded" ||
  fail "the multimedia module was not loaded from the bundle"
while read -r path; do
  fail "loaded from outside the bundle: $path"
done < <(grep -E 'libQt6|/qt6/plugins/' <<<"$loaded" | grep -v "^$bundle/" || true)

if [[ $failures -gt 0 ]]; then
  cat "$work/err" >&2
  exit 1
fi
echo "bundle: $checked library lookups inside the bundle or the base list; pennon drew the demo"
