#!/usr/bin/env bash
# verify-release.sh FILE [CA-FILE]: checks a downloaded TamoPicturesSetup-x86.exe or -x64.exe.
# Its Authenticode signature is verified (against CA-FILE, else the system's certificates), then
# a copy without the signature is compared with the reproducible build of this tree
# (BUILD_DIR, default build/; tools/build.sh makes it), printing both sha256.
# Exit status: 0 signed, verified and the same as the build; 2 not signed but the same as the
# build; 1 anything else (a bad signature, other content, no build to compare with).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 FILE [CA-FILE]" >&2; exit 1; }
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
else
  ca_args=()
  [ -z "$ca" ] || ca_args=(-CAfile "$ca")
  if osslsigncode verify "${ca_args[@]}" -in "$file" >"$work/verify.txt" 2>&1; then
    signer=$(grep -m1 'Subject:' "$work/verify.txt" | sed 's/^[[:space:]]*Subject:[[:space:]]*//')
    echo "signature: verified, signed by $signer"
  else
    echo "signature: NOT VALID"
    # osslsigncode's reasons, without its long listing of the certificates.
    grep -iE 'error|fail|mismatch|no signature' "$work/verify.txt" | sed 's/^[[:space:]]*/  /' >&2 || true
    status=1
  fi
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
