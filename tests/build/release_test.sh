#!/usr/bin/env bash
# tools/release.sh and tools/verify-release.sh with a throwaway code-signing certificate made
# here: releases signed with a PEM pair and with a PFX and its password, and an unsigned one.
# Each signed file verifies and without its signature is the build byte for byte; SHA256SUMS
# checks; a wrong signer, a changed byte and half a key are refused; the password shows in no
# output, argument or environment of the signer; the signed 32-bit program runs under Wine.
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${WIN_X86_BUILD_DIR:?}" "${SOURCE_ROOT:?}"
# shellcheck source=tests/wine/lib/wine-lib.sh
source "$SOURCE_ROOT/tests/wine/lib/wine-lib.sh"
# shellcheck source=tests/wine/lib/checks.sh
source "$SOURCE_ROOT/tests/wine/lib/checks.sh"
# tools/build.sh's layout: one folder holding win32 and win32-x86.
build=$(dirname "$WIN_BUILD_DIR")
[ "$build/win32-x86" -ef "$WIN_X86_BUILD_DIR" ] || { echo "want $build/win32-x86 as the 32-bit build" >&2; exit 1; }
declare -A built=([x86]="$WIN_X86_BUILD_DIR/TamoPicturesSetup.exe" [x64]="$WIN_BUILD_DIR/TamoPicturesSetup.exe")
require_files "${built[@]}"

work=$(mktemp -d /tmp/tamo-release.XXXXXX)
finish() {
  wine_cleanup
  rm -rf "$work"
}
trap finish EXIT
cd "$work"

# The signer and a stranger, each a self-signed code-signing certificate; the signer's key also
# as a PFX under a password unlikely to appear anywhere by chance.
certificate() {  # certificate NAME COMMON-NAME
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.pem" -days 2 -subj "/CN=$2" \
    -addext extendedKeyUsage=codeSigning -addext keyUsage=digitalSignature 2>/dev/null
}
certificate signer "Tamo release test signer"
certificate stranger "Someone else"
password="pfx-pass-$RANDOM$RANDOM-$$"
RELEASE_TEST_PASS=$password openssl pkcs12 -export -inkey signer.key -in signer.pem -out signer.pfx \
  -passout env:RELEASE_TEST_PASS

# osslsigncode through a recorder of its arguments and of whether SIGN_PASS reached it.
real_signer=$(command -v osslsigncode)
mkdir bin
cat >bin/osslsigncode <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/signer-args"
[ -z "\${SIGN_PASS+set}" ] || echo "SIGN_PASS in the environment" >>"$work/signer-args"
exec "$real_signer" "\$@"
EOF
chmod +x bin/osslsigncode

# release NAME VARIABLES...: tools/release.sh into $work/NAME with the variables exported (by
# the shell, so the password is no one's argument); its output in NAME.log, its status in $status.
release() {
  local name=$1
  shift
  status=0
  (
    export PATH="$work/bin:$PATH" BUILD_DIR="$build" RELEASE_DIR="$work/$name"
    for assignment in "$@"; do export "${assignment?}"; done
    exec "$SOURCE_ROOT/tools/release.sh"
  ) >"$name.log" 2>&1 || status=$?
}
# verify FILE [CA]: tools/verify-release.sh; its output in $verified, its exit status in $status.
verify() {
  status=0
  verified=$(BUILD_DIR="$build" "$SOURCE_ROOT/tools/verify-release.sh" "$@" 2>&1) || status=$?
}

# signed_release NAME VARIABLES...: a signed release and every check of it.
signed_release() {
  CHECK_CASE=$1
  release "$@"
  if [ "$status" -ne 0 ]; then
    fail "release ended with $status: $(tail -n 5 "$1.log")"
    return
  fi
  local arch file
  for arch in x86 x64; do
    file=$work/$1/TamoPicturesSetup-$arch.exe
    verify "$file" signer.pem
    [ "$status" -eq 0 ] && grep -qx 'content: the same as the reproducible build' <<<"$verified" ||
      fail "$arch: verify-release gave $status: $verified"
    osslsigncode remove-signature -in "$file" -out "$1-$arch.exe" >/dev/null 2>&1 &&
      cmp -s "$1-$arch.exe" "${built[$arch]}" || fail "$arch: without the signature it is not the build"
    osslsigncode verify -CAfile signer.pem -in "$file" >"$1-$arch.verify" 2>&1 || true
    grep -qF "Text description: $product_name" "$1-$arch.verify" ||
      fail "$arch: the signature does not name '$product_name'"
    url=$(grep -m1 -o 'URL description: .*' "$1-$arch.verify" | cut -d' ' -f3 || true)
    [ -n "$url" ] && grep -qF "\"$url\"" "$SOURCE_ROOT/texts/TextTable.cpp" ||
      fail "$arch: the signature's web address '$url' is not one of the program's texts"
    grep -q 'Message digest algorithm *: SHA256' "$1-$arch.verify" || fail "$arch: not a SHA-256 signature"
  done
  # The downloads check in the release's folder, their content in the build's.
  (cd "$work/$1" && sha256sum --strict -c --ignore-missing SHA256SUMS) >"$1.sums" 2>&1 ||
    fail "SHA256SUMS does not check the files: $(cat "$1.sums")"
  (cd "$build" && sha256sum --strict -c --ignore-missing "$work/$1/SHA256SUMS") >"$1.built-sums" 2>&1 ||
    fail "SHA256SUMS does not check the build: $(cat "$1.built-sums")"
  [ "$(cat "$1.sums" "$1.built-sums" | grep -c ': OK$')" -eq 4 ] ||
    fail "SHA256SUMS checks not all four files: $(cat "$1.sums" "$1.built-sums")"
}

# The program's name as its own version resource holds it: the signature must show it, and a
# web address of the program's texts.
product_name=$(wrestool -x -t 16 --raw "${built[x86]}" | iconv -f UTF-16LE -t UTF-8 | tr '\0' '\n' |
  grep -a -A2 'ProductName$' | tail -n1 || true)
[ -n "$product_name" ] || { echo "no ProductName in the version resource of ${built[x86]}" >&2; exit 1; }

signed_release pem SIGN_CERT=signer.pem SIGN_KEY=signer.key
signed_release pfx SIGN_PFX=signer.pfx SIGN_PASS="$password"
CHECK_CASE=pfx
if grep -rqF -- "$password" pfx.log signer-args pfx/; then
  fail "the password appears in the output, the signer's arguments or the release"
fi
if grep -q 'SIGN_PASS in the environment' signer-args; then fail "the password reached osslsigncode's environment"; fi

CHECK_CASE=unsigned
release unsigned
if [ "$status" -ne 0 ]; then
  fail "release ended with $status: $(tail -n 5 unsigned.log)"
else
  grep -q UNSIGNED unsigned.log || fail "the release does not say it is unsigned"
  for arch in x86 x64; do
    cmp -s "unsigned/TamoPicturesSetup-$arch.exe" "${built[$arch]}" || fail "$arch: not the build"
  done
  (cd unsigned && sha256sum --strict -c --ignore-missing SHA256SUMS) >unsigned.sums 2>&1 ||
    fail "SHA256SUMS does not check the files: $(cat unsigned.sums)"
  verify unsigned/TamoPicturesSetup-x64.exe
  [ "$status" -eq 2 ] && grep -qx 'signature: none' <<<"$verified" ||
    fail "verify-release on the unsigned file gave $status: $verified"
fi

# What must not pass: another signer, a changed byte, a failed signing, half a key.
CHECK_CASE=refused
verify pem/TamoPicturesSetup-x86.exe stranger.pem
[ "$status" -eq 1 ] && grep -qx 'signature: NOT VALID' <<<"$verified" || fail "another signer's CA accepted: $verified"
cp pem/TamoPicturesSetup-x86.exe changed.exe
printf 'X' | dd of=changed.exe bs=1 seek=4096 conv=notrunc 2>/dev/null
verify changed.exe signer.pem
[ "$status" -eq 1 ] && grep -q 'DIFFERS' <<<"$verified" || fail "a changed file accepted: $verified"
refusals=(
  "wrong-password SIGN_PFX=signer.pfx SIGN_PASS=not-the-password"
  "cert-only SIGN_CERT=signer.pem"
  "key-only SIGN_KEY=signer.key"
  "both-keys SIGN_PFX=signer.pfx SIGN_CERT=signer.pem SIGN_KEY=signer.key"
  "no-such-key SIGN_CERT=signer.pem SIGN_KEY=missing.key"
  "password-alone SIGN_PASS=$password"
)
for refusal in "${refusals[@]}"; do
  read -r -a words <<<"$refusal"
  cp -r unsigned "${words[0]}"  # a previous release, which must not pass for this run's
  release "${words[@]}"
  [ "$status" -ne 0 ] || fail "${words[0]}: the release passed"
  [ -z "$(ls -A "${words[0]}" 2>/dev/null)" ] || fail "${words[0]}: files left: $(ls -A "${words[0]}" | tr "\n" " ")"
  if grep -qF -- "$password" "${words[0]}.log"; then fail "${words[0]}: the password appears in the output"; fi
done

# The signed 32-bit program starts and runs under Wine: unattended, without a game, it ends 1.
CHECK_CASE=wine32
export WINE_ARCH=win32
wine_prefix_create "$work/wine"
unset DISPLAY  # an unattended run needs no display
code=0
wine_run 60 "$work/pem/TamoPicturesSetup-x86.exe" /S >wine.out 2>wine.err || code=$?
printed=$(tr -d '\r' <wine.out)
[ "$code" -eq 1 ] && [ "$printed" = "Tamo pictures setup: no complete game installation found (exit code 1)" ] ||
  fail "the signed program gave $code and printed '$printed' ($(tail -n 3 wine.err))"

CHECK_CASE=""
check_summary release_test
