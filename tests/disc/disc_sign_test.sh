#!/usr/bin/env bash
# pennon-disc signs the Windows programs it puts on a medium, with certificates of a CA made here:
# - build with a PKCS#12 file and a password file, and with a PEM certificate and key and a
#   password in an environment variable: both programs read back from the image pass
#   osslsigncode verify against the CA; the programs given and the medium's own program stay
#   unsigned;
# - osslsigncode gets the password in a file of its own user's alone (mode 600, in a folder of
#   mode 700) that is gone afterwards, never on its command line; the password is in no output;
# - a wrong password (PKCS#12 and PEM key), an expired certificate, a certificate without
#   codeSigning (another purpose, or no extended key usage at all), a missing file, an unset
#   variable and an unreachable timestamp server stop the build with their message and no image;
# - sign replaces the programs named by signed ones, and leaves them as they were on a failure;
# - where Wine and the 64-bit pennon.exe of build-win64/ are there, the signed program still runs.
# The programs are minimal PE files made here; they are signed, not run.
#   disc_sign_test.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$1
disc_tool=$build/app/pennon-disc/pennon-disc
work=$(mktemp -d "${TMPDIR:-/tmp}/pennon-sign-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
for tool in xorriso openssl osslsigncode; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps)" >&2; exit 1; }
done
# A password no output may show.
password='Tide-Chart 7%q'

# Writes the value $1 as $2 bytes, least significant first.
le() {
  local i
  for ((i = 0; i < $2; i++)); do
    printf "%b" "\\x$(printf %02x $((($1 >> (8 * i)) & 255)))"
  done
}

# Writes a minimal 32-bit Windows program to $1: DOS header, PE headers with sixteen data
# directories (the fifth holds the signature), one code section of 512 bytes whose first
# instruction returns.
make_pe() {
  {
    printf 'MZ'
    head -c 58 /dev/zero
    le 0x40 4
    printf 'PE\0\0'
    # COFF header: i386, one section, an optional header of 224 bytes, an executable.
    le 0x14c 2; le 1 2; le 0 4; le 0 4; le 0 4; le 224 2; le 0x102 2
    # Optional header, PE32.
    le 0x10b 2; le 0 2; le 0x200 4; le 0 4; le 0 4; le 0x1000 4; le 0x1000 4; le 0x1000 4
    le 0x400000 4; le 0x1000 4; le 0x200 4
    le 4 2; le 0 2; le 0 2; le 0 2; le 4 2; le 0 2; le 0 4
    le 0x2000 4; le 0x200 4; le 0 4; le 2 2; le 0 2
    le 0x100000 4; le 0x1000 4; le 0x100000 4; le 0x1000 4; le 0 4; le 16 4
    head -c 128 /dev/zero
    # Section header: .text at 0x1000, 512 bytes in the file at 0x200, code, readable.
    printf '.text\0\0\0'
    le 0x200 4; le 0x1000 4; le 0x200 4; le 0x200 4; le 0 4; le 0 4; le 0 2; le 0 2
    le 0x60000020 4
  } >"$1"
  truncate -s 512 "$1"
  { printf '\xc3'; head -c 511 /dev/zero; } >>"$1"
}

# The programs: 32-bit and 64-bit stand-ins, and a stand-in Linux bundle, which is not signed.
make_pe "$work/pennon.exe"
make_pe "$work/pennon64.exe"
printf 'the 64-bit one' >>"$work/pennon64.exe"
mkdir "$work/bundle"
for name in pennon autorun autorun.sh; do
  printf '#!/bin/sh\n' >"$work/bundle/$name"
  chmod +x "$work/bundle/$name"
done
# The medium, with a program of the author's own that stays as it is.
mkdir "$work/medium"
printf 'Title=Signed Disc\r\nPlaySound=False\r\nCommandButton1.caption=Setup\r\nCommandButton1.command=path+\\setup.exe\r\nExitButton1.command=Exit\r\n' \
  >"$work/medium/vudur.pmf"
make_pe "$work/medium/setup.exe"
cp "$work/pennon.exe" "$work/pennon.exe.orig"
cp "$work/pennon64.exe" "$work/pennon64.exe.orig"

# The CA and the authors' certificates: each key encrypted with the password.
pki=$work/pki
mkdir "$pki"
printf '%s\n' "$password" >"$pki/password"
export PENNON_TEST_PASSWORD=$password
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$pki/ca.key" -out "$pki/ca.pem" -days 2 \
  -subj "/CN=Pennon Test CA" -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
# Makes certificate $1 ($1.pem, $1.key) signed by the CA for $2 days with extensions $3.
make_certificate() {
  printf '%b' "$3" >"$pki/$1.ext"
  openssl req -newkey rsa:2048 -keyout "$pki/$1.key" -passout env:PENNON_TEST_PASSWORD \
    -out "$pki/$1.csr" -subj "/CN=Pennon Test $1" 2>/dev/null
  openssl x509 -req -in "$pki/$1.csr" -CA "$pki/ca.pem" -CAkey "$pki/ca.key" -CAcreateserial \
    -days "$2" -extfile "$pki/$1.ext" -out "$pki/$1.pem" 2>/dev/null
  openssl pkcs12 -export -in "$pki/$1.pem" -inkey "$pki/$1.key" -passin env:PENNON_TEST_PASSWORD \
    -passout env:PENNON_TEST_PASSWORD -out "$pki/$1.p12"
}
make_certificate author 2 'keyUsage=digitalSignature\nextendedKeyUsage=codeSigning\n'
make_certificate expired -1 'keyUsage=digitalSignature\nextendedKeyUsage=codeSigning\n'
make_certificate server 2 'keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n'
make_certificate plain 2 'keyUsage=digitalSignature\n'
printf 'not the password\n' >"$pki/wrong"

# Builds image $1 of the medium with signing options $2...; its output in $1.out.
build_image() {
  local image=$1
  shift
  "$disc_tool" build --windows "$work/pennon.exe" --windows64 "$work/pennon64.exe" \
    --linux "$work/bundle" "$@" -- "$work/medium" "$image" >"$image.out" 2>&1
}

# Whether the password shows in file $1.
no_password_in() {
  ! grep -qF -- "$password" "$1" || fail "${1##*/} shows the password"
}

# The signed images: both programs pass osslsigncode's verification against the CA; the medium's
# own program and the programs given are unsigned as before.
signed_cases=(
  "p12:--sign-pkcs12 $pki/author.p12 --sign-password-file $pki/password"
  "pem:--sign-cert $pki/author.pem --sign-key $pki/author.key --sign-password-env PENNON_TEST_PASSWORD"
)
for entry in "${signed_cases[@]}"; do
  name=${entry%%:*}
  read -ra options <<<"${entry#*:}"
  image=$work/$name.iso
  if ! build_image "$image" "${options[@]}"; then
    fail "$name: no image: $(cat "$image.out")"
    continue
  fi
  no_password_in "$image.out"
  grep -q '^Signed the Windows programs$' "$image.out" || fail "$name: says nothing of signing"
  tree=$work/$name-tree
  xorriso -no_rc -report_about SORRY -osirrox on -indev "$image" -extract / "$tree" 2>/dev/null ||
    fail "$name: cannot be extracted"
  for program in pennon.exe pennon64.exe; do
    osslsigncode verify -CAfile "$pki/ca.pem" -in "$tree/$program" >"$tree.$program.verify" 2>&1 ||
      fail "$name: $program does not verify: $(cat "$tree.$program.verify")"
    grep -q 'Pennon Test author' "$tree.$program.verify" ||
      fail "$name: $program is not signed by the author's certificate"
  done
  osslsigncode verify -CAfile "$pki/ca.pem" -in "$tree/setup.exe" >/dev/null 2>&1 &&
    fail "$name: the medium's own setup.exe was signed"
  cmp -s "$tree/setup.exe" "$work/medium/setup.exe" || fail "$name: setup.exe was changed"
done
for program in pennon.exe pennon64.exe; do
  cmp -s "$work/$program" "$work/$program.orig" || fail "the $program given was changed"
done

# osslsigncode as started: its arguments, and the mode of the file and folder -readpass names;
# then the real one.
mkdir "$work/spy"
cat >"$work/spy/osslsigncode" <<SPY
#!/usr/bin/env bash
printf '%s\n' "\$@" >>"$work/spy.args"
previous=
for a in "\$@"; do
  if [[ \$previous == -readpass ]]; then
    echo "\$a" >>"$work/spy.files"
    stat -c '%a %U' "\$a" "\${a%/*}" >>"$work/spy.modes"
  fi
  previous=\$a
done
exec $(command -v osslsigncode) "\$@"
SPY
chmod +x "$work/spy/osslsigncode"
PATH=$work/spy:$PATH build_image "$work/spy.iso" --sign-pkcs12 "$pki/author.p12" \
  --sign-password-env PENNON_TEST_PASSWORD || fail "spy: no image: $(cat "$work/spy.iso.out")"
no_password_in "$work/spy.args"
[[ $(grep -c '^-readpass$' "$work/spy.args") -eq 2 ]] || fail "osslsigncode was not given -readpass twice"
! grep -qx -- '-pass' "$work/spy.args" || fail "osslsigncode was given -pass"
user=$(id -un)
[[ $(sort -u "$work/spy.modes") == "600 $user"$'\n'"700 $user" ]] ||
  fail "the password's file and folder have modes: $(sort -u "$work/spy.modes")"
while read -r file; do
  [[ ! -e ${file%/*} ]] || fail "the password's folder $file is left"
done <"$work/spy.files"

# Each error stops the build with its message and leaves no image.
refused_cases=(
  "--sign-pkcs12 $pki/author.p12 --sign-password-file $pki/wrong|the password does not open $pki/author.p12"
  "--sign-cert $pki/author.pem --sign-key $pki/author.key --sign-password-file $pki/wrong|the password does not open $pki/author.key"
  "--sign-cert $pki/author.pem --sign-key $pki/author.key|the password does not open $pki/author.key: a wrong password, or none given"
  "--sign-pkcs12 $pki/expired.p12 --sign-password-file $pki/password|the certificate in $pki/expired.p12 expired on "
  "--sign-cert $pki/expired.pem --sign-key $pki/expired.key --sign-password-file $pki/password|the certificate in $pki/expired.pem expired on "
  "--sign-pkcs12 $pki/server.p12 --sign-password-file $pki/password|the certificate in $pki/server.p12 is not for code signing"
  "--sign-cert $pki/plain.pem --sign-key $pki/plain.key --sign-password-file $pki/password|the certificate in $pki/plain.pem is not for code signing"
  "--sign-pkcs12 $pki/missing.p12 --sign-password-file $pki/password|no PKCS#12 file $pki/missing.p12"
  "--sign-cert $pki/author.pem --sign-key $pki/missing.key --sign-password-file $pki/password|no key file $pki/missing.key"
  "--sign-pkcs12 $pki/author.p12 --sign-password-file $pki/missing|no password file $pki/missing"
  "--sign-pkcs12 $pki/author.p12 --sign-password-env PENNON_TEST_UNSET|the environment variable PENNON_TEST_UNSET that --sign-password-env names is not set"
  "--sign-pkcs12 $pki/author.p12 --sign-password-file $pki/password --timestamp http://127.0.0.1:9/|the timestamp server http://127.0.0.1:9/ gave no timestamp"
)
for entry in "${refused_cases[@]}"; do
  read -ra options <<<"${entry%%|*}"
  message=${entry#*|}
  image=$work/refused.iso
  build_image "$image" "${options[@]}" && fail "written with ${entry%%|*}"
  grep -qF -- "pennon-disc: $message" "$image.out" ||
    fail "with ${entry%%|*}, not '$message': $(cat "$image.out")"
  grep -q '^Checking' "$image.out" && fail "with ${entry%%|*}, the check ran before the refusal"
  no_password_in "$image.out"
  [[ -z $(find "$work" -maxdepth 1 -name 'refused.iso' -o -maxdepth 1 -name '.refused.iso*') ]] ||
    fail "with ${entry%%|*}, an image was left"
done

# sign: the programs named are replaced by signed ones; a failure leaves them unsigned.
cp "$work/pennon.exe.orig" "$work/a.exe"
cp "$work/pennon64.exe.orig" "$work/b.exe"
"$disc_tool" sign --sign-pkcs12 "$pki/author.p12" --sign-password-file "$pki/wrong" \
  "$work/a.exe" "$work/b.exe" >"$work/sign-wrong.out" 2>&1 && fail "sign with a wrong password"
cmp -s "$work/a.exe" "$work/pennon.exe.orig" || fail "a failed sign changed a.exe"
[[ -z $(find "$work" -maxdepth 1 -name '.*.signed') ]] || fail "a failed sign left a signed copy"
"$disc_tool" sign --sign-pkcs12 "$pki/author.p12" --sign-password-file "$pki/password" \
  "$work/a.exe" "$work/b.exe" >"$work/sign.out" 2>&1 || fail "sign failed: $(cat "$work/sign.out")"
for program in a.exe b.exe; do
  osslsigncode verify -CAfile "$pki/ca.pem" -in "$work/$program" >/dev/null 2>&1 ||
    fail "sign: $program does not verify"
done

# The real 64-bit program, signed, still runs.
real=$root/build-win64/app/pennon-win/pennon.exe
wine=/usr/lib/wine/wine64
if [[ -f $real && -x $wine ]]; then
  mkdir "$work/real"
  cp "$real" "$work/real/pennon.exe"
  "$disc_tool" sign --sign-pkcs12 "$pki/author.p12" --sign-password-file "$pki/password" \
    "$work/real/pennon.exe" >/dev/null 2>&1 || fail "the real pennon.exe could not be signed"
  osslsigncode verify -CAfile "$pki/ca.pem" -in "$work/real/pennon.exe" >/dev/null 2>&1 ||
    fail "the real pennon.exe, signed, does not verify"
  version=$(sed -n 's/^project(Pennon VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
  answer=$(cd "$work/real" && WINEPREFIX=$work/wine WINEDEBUG=-all timeout 300 "$wine" pennon.exe \
    --version 2>/dev/null | tr -d '\r') || true
  WINEPREFIX=$work/wine timeout 30 wineserver -k 2>/dev/null || true
  [[ $answer == "pennon (Pennon) $version" ]] ||
    fail "the signed pennon.exe answers --version with '$answer'"
else
  echo "skipped: the signed pennon.exe under Wine (needs $wine and $real from scripts/build-windows)"
fi

if [[ $failures -gt 0 ]]; then
  exit 1
fi
echo "signing: images with signed programs written and verified, every refusal told"
