#!/usr/bin/env bash
# verify-release.sh [--signer SUBJECT] FILE [CA-FILE]: checks a downloaded
# TamoPicturesSetup-x86.exe or -x64.exe. Its Authenticode signatures are verified (against
# CA-FILE, else the system's certificates) and each signer printed, nested signatures too; with
# --signer, each signer's subject must be SUBJECT ("CN=Name" or "C=XX, O=Maker, CN=Name", as
# `openssl x509 -noout -subject -nameopt oneline,-space_eq` prints it, or osslsigncode's
# "/CN=Name"). Then a copy without the signature is compared with the reproducible build of this
# tree (BUILD_DIR, default build/; tools/build.sh makes it), printing both sha256.
# Exit status: 0 signed, verified (by SUBJECT, if given) and the same as the build; 2 not signed
# but the same as the build, with no --signer; 1 anything else (a bad signature, another signer,
# other content, no build to compare with).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
usage() { echo "usage: $0 [--signer SUBJECT] FILE [CA-FILE]" >&2; exit 1; }
want_signer=""
if [ "${1-}" = --signer ]; then
  [ $# -ge 2 ] && [ -n "$2" ] || usage
  want_signer=$2
  shift 2
fi
[ $# -ge 1 ] && [ $# -le 2 ] || usage
file=$1
ca=${2-}
die() { echo "verify: $*" >&2; exit 1; }
[ -f "$file" ] || die "no file $file"
[ -z "$ca" ] || [ -r "$ca" ] || die "cannot read the CA file $ca"

# le OFFSET BYTES: a little-endian number of the file's PE headers.
le() {
  local value
  value=$(od -An -t "u$2" -j "$1" -N "$2" "$file" | tr -d ' ')
  [ -n "$value" ] || die "$file is not a Windows executable"
  printf '%s' "$value"
}
[ "$(head -c 2 "$file")" = MZ ] || die "$file is not a Windows executable"
pe=$(le 60 4)
[ "$(od -An -c -j "$pe" -N 4 "$file" | tr -d ' ')" = 'PE\0\0' ] || die "$file is not a Windows executable"
case $(le $((pe + 4)) 2) in
  332) folder=win32-x86 ;;    # i386
  34404) folder=win32 ;;      # x86-64
  *) die "$file is neither a 32- nor a 64-bit x86 program" ;;
esac
# The certificate table is data directory 4; the directories start 96 (PE32) or 112 (PE32+)
# bytes into the optional header.
case $(le $((pe + 24)) 2) in
  267) directories=$((pe + 24 + 96)) ;;
  523) directories=$((pe + 24 + 112)) ;;
  *) die "$file has an unknown optional header" ;;
esac
signature_size=$(le $((directories + 4 * 8 + 4)) 4)

reference=$build/$folder/TamoPicturesSetup.exe
[ -f "$reference" ] || die "no reproducible build to compare with: $reference (run tools/build.sh at the release's commit)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
if [ "$signature_size" -eq 0 ]; then
  echo "signature: none"
  cp "$file" "$work/content.exe"
  status=2
  [ -z "$want_signer" ] || { echo "signer: none, NOT $want_signer"; status=1; }
else
  ca_args=()
  [ -z "$ca" ] || ca_args=(-CAfile "$ca")
  verified=yes
  osslsigncode verify "${ca_args[@]}" -in "$file" >"$work/verify.txt" 2>&1 || verified=""
  # Each signature's signer: the first subject after its "Signer's certificate" line.
  mapfile -t signers < <(awk '
    /^Signature Index:/ { nested = ($3 != "0") }
    /^Signer.s certificate:/ { want = 1; next }
    want && /Subject:/ { sub(/^[[:space:]]*Subject:[[:space:]]*/, ""); print (nested ? "nested " : "") $0; want = 0 }' "$work/verify.txt")
  if [ -n "$verified" ] && [ "${#signers[@]}" -gt 0 ]; then
    echo "signature: verified"
  else
    echo "signature: NOT VALID"
    # osslsigncode's reasons, without its long listing of the certificates.
    grep -iE 'error|fail|mismatch|no signature' "$work/verify.txt" | sed 's/^[[:space:]]*/  /' >&2 || true
    status=1
  fi
  for signer in "${signers[@]}"; do
    kind="signed by"
    [[ $signer != nested\ * ]] || { kind="nested signature by"; signer=${signer#nested }; }
    # osslsigncode prints "/C=XX/O=Maker/CN=Name"; openssl's one line is "C=XX, O=Maker, CN=Name".
    subject=${signer#/}
    subject=${subject//\//, }
    echo "$kind: $subject"
    if [ -n "$want_signer" ] && [ "$want_signer" != "$subject" ] && [ "$want_signer" != "$signer" ]; then
      echo "signer: $subject is NOT $want_signer"
      status=1
    fi
  done
  osslsigncode remove-signature -in "$file" -out "$work/content.exe" >"$work/remove.txt" 2>&1 ||
    { cat "$work/remove.txt" >&2; die "could not take the signature off $file"; }
fi
content=$(sha256sum <"$work/content.exe" | cut -d' ' -f1)
built=$(sha256sum <"$reference" | cut -d' ' -f1)
echo "sha256 without the signature: $content"
echo "sha256 of the build:          $built  ($reference)"
if cmp -s "$work/content.exe" "$reference"; then
  echo "content: the same as the reproducible build"
else
  echo "content: DIFFERS from the reproducible build"
  status=1
fi
exit "$status"
