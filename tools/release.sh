#!/usr/bin/env bash
# Builds both executables (tools/build.sh) and makes the release in RELEASE_DIR (default
# build/release): TamoPicturesSetup-x86.exe, TamoPicturesSetup-x64.exe and SHA256SUMS.
#
# Signing, when a key is given: SIGN_CERT and SIGN_KEY (PEM; SIGN_CERT may hold the chain) or
# SIGN_PFX; SIGN_PASS is the key's or the PFX's password, SIGN_TIMESTAMP_URL an RFC 3161
# time-stamp server. Without a key the release is unsigned; half a key is an error.
# The signature is appended, so taking it off gives back the reproducible build byte for byte
# (checked here for each file, and by tools/verify-release.sh for a download).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
release=${RELEASE_DIR:-$build/release}

# The password reaches osslsigncode on its standard input only: never an argument, never
# printed, and not left in the environment of the build.
password=${SIGN_PASS-}
password_given=${SIGN_PASS+yes}
unset SIGN_PASS

die() { echo "release: $*" >&2; exit 1; }

# A run that fails leaves no release, not the previous one passing for its result.
release_files=(TamoPicturesSetup-x86.exe TamoPicturesSetup-x64.exe SHA256SUMS)
for file in "${release_files[@]}"; do rm -f "$release/$file"; done

key_args=()
if [ -n "${SIGN_PFX-}" ]; then
  [ -z "${SIGN_CERT-}${SIGN_KEY-}" ] || die "give SIGN_PFX or SIGN_CERT with SIGN_KEY, not both"
  [ -r "$SIGN_PFX" ] || die "SIGN_PFX: cannot read $SIGN_PFX"
  key_args=(-pkcs12 "$SIGN_PFX")
elif [ -n "${SIGN_CERT-}${SIGN_KEY-}" ]; then
  [ -n "${SIGN_CERT-}" ] && [ -n "${SIGN_KEY-}" ] || die "SIGN_CERT and SIGN_KEY go together"
  [ -r "$SIGN_CERT" ] || die "SIGN_CERT: cannot read $SIGN_CERT"
  [ -r "$SIGN_KEY" ] || die "SIGN_KEY: cannot read $SIGN_KEY"
  key_args=(-certs "$SIGN_CERT" -key "$SIGN_KEY")
elif [ -n "$password_given" ] || [ -n "${SIGN_TIMESTAMP_URL-}" ]; then
  # A signing set-up missing its key (a CI secret not passed, say) must not pass for a release.
  die "SIGN_PASS or SIGN_TIMESTAMP_URL without a key (SIGN_CERT and SIGN_KEY, or SIGN_PFX)"
fi
signing=${key_args[*]:+yes}
if [ -n "$signing" ]; then
  command -v osslsigncode >/dev/null || die "osslsigncode is missing (tools/install-deps.sh)"
fi

# The name and web address the signature shows are the program's own: the version resource's
# product name and the maker's address of the texts.
resource_value() {  # resource_value NAME: a string of the version resource
  sed -n "s/^ *VALUE \"$1\", \"\\(.*\\)\"\$/\\1/p" "$root/res/setup.rc"
}
program_name=$(resource_value ProductName)
web_address=$(grep -o '"https\?://[^"]*"' "$root/texts/TextTable.cpp" | tr -d '"' || true)
[ -n "$program_name" ] || die "no ProductName in res/setup.rc"
[ "$(printf '%s\n' "$web_address" | grep -c .)" -eq 1 ] ||
  die "want one web address in texts/TextTable.cpp, found: ${web_address:-none}"

"$root/tools/build.sh"

# Made in a folder beside the release and moved in at the end: a failed run leaves no
# half-signed release behind either.
mkdir -p "$release"
stage=$(mktemp -d "$release/.making.XXXXXX")
trap 'rm -rf "$stage"' EXIT

# sign IN OUT: Authenticode, SHA-256.
sign() {
  local args=(sign "${key_args[@]}" -h sha256 -n "$program_name" -i "$web_address")
  [ -z "${SIGN_TIMESTAMP_URL-}" ] || args+=(-ts "$SIGN_TIMESTAMP_URL")
  if [ -n "$password" ]; then
    # A named file, not "-": older osslsigncode reads the password only from a file.
    printf '%s' "$password" | osslsigncode "${args[@]}" -readpass /dev/stdin -in "$1" -out "$2" >"$stage/sign.log" 2>&1
  else
    osslsigncode "${args[@]}" -in "$1" -out "$2" >"$stage/sign.log" 2>&1 </dev/null
  fi || { cat "$stage/sign.log" >&2; die "signing $(basename "$2") failed"; }
  # What the signature wraps must be the reproducible build itself.
  osslsigncode remove-signature -in "$2" -out "$stage/content.exe" >/dev/null
  cmp -s "$1" "$stage/content.exe" || die "$(basename "$2") without its signature is not the build"
  rm -f "$stage/content.exe" "$stage/sign.log"
}

sums_of_release=""
sums_of_build=""
for pair in "x86 win32-x86" "x64 win32"; do
  read -r arch folder <<<"$pair"
  exe=$build/$folder/TamoPicturesSetup.exe
  name=TamoPicturesSetup-$arch.exe
  if [ -n "$signing" ]; then sign "$exe" "$stage/$name"; else cp "$exe" "$stage/$name"; fi
  sums_of_release+="$(sha256sum <"$stage/$name" | cut -d' ' -f1)  $name"$'\n'
  sums_of_build+="$(sha256sum <"$exe" | cut -d' ' -f1)  $folder/TamoPicturesSetup.exe"$'\n'
done
# One file sha256sum -c reads both in: the download in the release's folder, the content
# without the signature in a build folder (as tools/build.sh prints it).
{
  echo "# The release files${signing:+, signed}:"
  printf '%s' "$sums_of_release"
  echo "# Their content without the signature: the reproducible build, as tools/build.sh prints it:"
  printf '%s' "$sums_of_build"
} >"$stage/SHA256SUMS"

for file in "${release_files[@]}"; do
  mv -f "$stage/$file" "$release/$file"
done
if [ -n "$signing" ]; then
  echo "release: both executables signed (SHA-256, \"$program_name\", $web_address${SIGN_TIMESTAMP_URL:+, time-stamped})"
else
  echo "release: UNSIGNED (no SIGN_CERT and SIGN_KEY, or SIGN_PFX, given)"
fi
echo "release in $release:"
cat "$release/SHA256SUMS"
