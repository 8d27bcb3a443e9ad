#!/usr/bin/env bash
# The files of a release as scripts/release makes them from the builds that scripts/test has made
# and tested (scripts/test runs this after the Windows builds, so nothing is built again):
# - lintian finds no error and no warning in the Debian package and its debug package;
# - the package recommends what movies and documents need; pennon-dbgsym holds the debug
#   information of each program and of the module, under their build IDs; the packaged pennon,
#   unpacked, finds its module where the package puts it and shows the demo disc's movie;
# - the Windows zip holds the 32-bit programs and the 64-bit pennon64.exe as built, the guide in
#   both forms and the example discs, the demo disc with its media, and nothing else;
# - SHA256SUMS names every other file of the release, and each sum is right.
#   tests/release/release_test.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
# The demo disc opens its English menu whatever the languages of the machine that runs this.
export PENNON_LANGUAGE=en

work=$(mktemp -d "${TMPDIR:-/tmp}/pennon-release-test.XXXXXX")
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

version=$(sed -n 's/^project(Pennon VERSION \([0-9.]*\).*/\1/p' "$PENNON_ROOT/CMakeLists.txt")
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
release=$work/release
"$PENNON_ROOT/scripts/release" "$release" >"$work/release.log" 2>&1 ||
  {
    cat "$work/release.log" >&2
    echo "FAIL: scripts/release failed" >&2
    exit 1
  }
deb=$release/pennon_${version}_$arch.deb
ddeb=$release/pennon-dbgsym_${version}_$arch.ddeb
zip=$release/pennon-$version-windows-x86.zip

# Lintian: its status and its report, where an error or a warning is a line of its own.
status=0
lintian --fail-on error,warning "$deb" "$ddeb" >"$work/lintian.txt" 2>&1 || status=$?
cat "$work/lintian.txt"
[[ $status -eq 0 ]] || fail "lintian ended with status $status"
if grep -q -E '^[EW]: ' "$work/lintian.txt"; then
  fail "lintian reports errors or warnings"
fi

# What the menu needs at run time that it can do without, recommended rather than required.
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav xdg-utils; do
  [[ ", $recommends," == *", $package,"* ]] || fail "the package does not recommend $package"
done

# The programs and the module; each of them, and any other program in usr/bin/, stripped, with a
# debug file of its build ID in pennon-dbgsym.
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$ddeb" "$work/dbgsym"
module=usr/lib/$multiarch/pennon/libpennon-qt-multimedia.so
for object in usr/bin/pennon usr/bin/pennon-check usr/bin/pennon-sim usr/bin/pennon-media \
  "$module"; do
  [[ -f $work/root/$object ]] || fail "the package has no $object"
done
for file in "$work"/root/usr/bin/* "$work/root/$module"; do
  [[ -f $file ]] || continue
  object=${file#"$work/root/"}
  if readelf -S "$file" | grep -q ' \.debug_info '; then
    fail "$object keeps its debug information"
  fi
  id=$(readelf -n "$file" | sed -n 's/^ *Build ID: \([0-9a-f]*\)$/\1/p')
  debug=$work/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  if [[ -z $id ]]; then
    fail "$object has no build ID"
  elif ! readelf -S "$debug" 2>/dev/null | grep -q ' \.debug_info '; then
    fail "pennon-dbgsym holds no debug information for $object"
  fi
done

# The unpacked program, made into the demo disc (its files beside the program, which is where it
# looks for its menu and its movie), loads the module from the package and shows the movie.
unzip -q "$zip" "pennon-$version-windows-x86/examples/demo-disc/*" -d "$work/zip"
cp -r "$work/zip/pennon-$version-windows-x86/examples/demo-disc/." "$work/root/usr/bin/"
sed -i 's/^ShowSplash=True/ShowSplash=False/' "$work/root/usr/bin/vudur.pmf"
if [[ -z ${DISPLAY:-} ]]; then
  use_private_home "$work"
  start_xvfb
fi
(cd "$work/root/usr/bin" && "$PENNON_ROOT/scripts/with-pulseaudio" env LD_DEBUG=files \
  PENNON_REPORT_MOVIE_FIRST_FRAME=1 PENNON_EXIT_AFTER_MOVIE_FIRST_FRAME=1 timeout 60 ./pennon \
  2>"$work/pennon.err") ||
  fail "the packaged pennon ended with status $?"
loaded=$(sed -n 's/.*file=\([^ ]*\/libpennon-qt-multimedia\.so\) .*/\1/p' "$work/pennon.err" | head -1)
[[ -n $loaded && $(realpath "$loaded") == "$(realpath "$work/root/$module")" ]] ||
  fail "the packaged pennon did not load its module from $module but from '$loaded'"
grep -q '^movie-first-frame-ms ' "$work/pennon.err" ||
  fail "the packaged pennon showed no frame of the demo disc's movie"

# The zip's listing, against what it must hold: the programs, the guide, the examples but for the
# demo disc's media script, and the media it makes.
top=pennon-$version-windows-x86
{
  printf '%s\n' "$top/pennon.exe" "$top/pennon64.exe" "$top/pennon-check.exe" "$top/authoring.md" \
    "$top/authoring.txt"
  (cd "$PENNON_ROOT" && find examples -type f) |
    grep -v -x -e examples/demo-disc/media.sh -e examples/demo-disc/.gitattributes |
    sed "s|^|$top/|"
  for media in backdrop.bmp splash.bmp welcome.wav ambient.wav over.wav click.wav intro.avi; do
    echo "$top/examples/demo-disc/$media"
  done
} | sort >"$work/expected.txt"
unzip -Z1 "$zip" | sort >"$work/listing.txt"
diff -u "$work/expected.txt" "$work/listing.txt" >&2 || fail "the zip's listing is not as expected"
unzip -tq "$zip" >/dev/null || fail "the zip does not test whole"
unzip -q "$zip" "$top/*.exe" "$top/authoring.*" -d "$work/zip"
win32=${PENNON_WIN32_BUILD:-$PENNON_ROOT/build-win32}
cmp -s "$work/zip/$top/pennon.exe" "$win32/app/pennon-win/pennon.exe" ||
  fail "the zip's pennon.exe is not the 32-bit build's"
cmp -s "$work/zip/$top/pennon-check.exe" "$win32/app/pennon-check/pennon-check.exe" ||
  fail "the zip's pennon-check.exe is not the 32-bit build's"
for program in pennon.exe pennon-check.exe; do
  [[ $(i686-w64-mingw32-objdump -f "$work/zip/$top/$program") == *"file format pei-i386"* ]] ||
    fail "the zip's $program is not a 32-bit Windows program"
done
win64=${PENNON_WIN64_BUILD:-$PENNON_ROOT/build-win64}
cmp -s "$work/zip/$top/pennon64.exe" "$win64/app/pennon-win/pennon.exe" ||
  fail "the zip's pennon64.exe is not the 64-bit build's pennon.exe"
[[ $(x86_64-w64-mingw32-objdump -f "$work/zip/$top/pennon64.exe") == *"file format pei-x86-64"* ]] ||
  fail "the zip's pennon64.exe is not a 64-bit Windows program"
cmp -s "$work/zip/$top/authoring.md" "$PENNON_ROOT/docs/authoring.md" ||
  fail "the zip's authoring.md is not the guide"
[[ $(grep -c $'\r$' "$work/zip/$top/authoring.txt") == $(wc -l <"$PENNON_ROOT/docs/authoring.md") ]] ||
  fail "authoring.txt does not end every line with CR LF"
tr -d '\r' <"$work/zip/$top/authoring.txt" | cmp -s - "$PENNON_ROOT/docs/authoring.md" ||
  fail "authoring.txt is not the guide"

# The sums: one line per other file of the release, each right.
find "$release" -mindepth 1 -maxdepth 1 ! -name SHA256SUMS -printf '%f\n' | sort >"$work/files.txt"
sed 's/^[0-9a-f]\{64\}  //' "$release/SHA256SUMS" | sort | diff -u "$work/files.txt" - >&2 ||
  fail "SHA256SUMS does not name every file of the release once"
(cd "$release" && sha256sum --quiet --strict -c SHA256SUMS) || fail "SHA256SUMS does not check"

if [[ $failures -gt 0 ]]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "The release's packages, zip and sums are as they should be."
