#!/usr/bin/env bash
# Builds both executables (tools/build.sh) and makes the release in RELEASE_DIR (default
# build/release): TamoPicturesSetup-x86.exe, TamoPicturesSetup-x64.exe, SHA256SUMS and, given
# RELEASE_URL (the http(s) address of the folder the files will be published in, ending in /),
# winget/ with the package's version, installer and default-locale manifests.
#
# Signing, when a key is given: SIGN_CERT and SIGN_KEY (PEM; SIGN_CERT may hold the chain) or
# SIGN_PFX; SIGN_PASS is the key's or the PFX's password, SIGN_TIMESTAMP_URL an RFC 3161
# time-stamp server, SIGN_CA the root certificates the signature must chain to (default: the
# system's). Without a key the release is unsigned; half a key is an error.
# Each signed file must verify (the certificates given, the code-signing purpose, valid now or
# time-stamped), and without its signature be the reproducible build byte for byte: anything
# else ends with an error and leaves no release.
# The version, name and address are core/Version.h's; the version must have an entry in
# CHANGELOG.md, whose text is the release notes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/release-lib.sh
source "$root/tools/release-lib.sh"
build=${BUILD_DIR:-$root/build}
release=${RELEASE_DIR:-$build/release}

# The password reaches osslsigncode and openssl on their standard input only: never an
# argument, never printed, and not left in the environment of the build.
password=${SIGN_PASS-}
password_given=${SIGN_PASS+yes}
unset SIGN_PASS

# A run that fails leaves no release, not the previous one passing for its result.
release_files=(TamoPicturesSetup-x86.exe TamoPicturesSetup-x64.exe SHA256SUMS winget)
for file in "${release_files[@]}"; do rm -rf "${release:?}/$file"; done

release_url=${RELEASE_URL-}
[ -z "$release_url" ] || check_release_url "$release_url"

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
elif [ -n "$password_given" ] || [ -n "${SIGN_TIMESTAMP_URL-}${SIGN_CA-}" ]; then
  # A signing set-up missing its key (a CI secret not passed, say) must not pass for a release.
  die "SIGN_PASS, SIGN_TIMESTAMP_URL or SIGN_CA without a key (SIGN_CERT and SIGN_KEY, or SIGN_PFX)"
fi
signing=${key_args[*]:+yes}
if [ -n "$signing" ]; then
  command -v osslsigncode >/dev/null || die "osslsigncode is missing (tools/install-deps.sh)"
  [ -z "${SIGN_CA-}" ] || [ -r "$SIGN_CA" ] || die "SIGN_CA: cannot read $SIGN_CA"
fi

version="$(fact SETUP_VERSION_MAJOR).$(fact SETUP_VERSION_MINOR)"
program_name=$(fact SETUP_PRODUCT_NAME)
web_address=$(fact SETUP_WEB_ADDRESS)

# The changelog's entry for this version: its date and text are the release's.
changelog_entry "$version"

"$root/tools/build.sh"

# Made in a folder beside the release and moved in at the end: a failed run leaves no
# half-signed release behind either.
mkdir -p "$release"
stage=$(mktemp -d "$release/.making.XXXXXX")
trap 'rm -rf "$stage"' EXIT

# The certificates a signature is verified against: those given with the key, and the roots.
if [ -n "$signing" ]; then
  trust=$stage/trust.pem
  if [ -n "${SIGN_PFX-}" ]; then
    pfx_certificates() {  # pfx_certificates [OPENSSL-OPTION]: the PFX's certificates into $trust
      if [ -n "$password" ]; then
        printf '%s' "$password" | openssl pkcs12 "$@" -in "$SIGN_PFX" -nokeys -passin stdin -out "$trust"
      else
        openssl pkcs12 "$@" -in "$SIGN_PFX" -nokeys -passin pass: -out "$trust" </dev/null
      fi
    }
    # Older PFX files use ciphers OpenSSL 3 keeps in its legacy provider.
    pfx_certificates 2>/dev/null || pfx_certificates -legacy 2>/dev/null ||
      die "cannot read the certificates of SIGN_PFX (a wrong SIGN_PASS?)"
  else
    cp "$SIGN_CERT" "$trust"
  fi
  roots=${SIGN_CA:-/etc/ssl/certs/ca-certificates.crt}
  [ ! -r "$roots" ] || cat "$roots" >>"$trust"
fi

# sign IN OUT: Authenticode, SHA-256, then checked as Windows and a user's download check will.
sign() {
  local name args
  name=$(basename "$2")
  args=(sign "${key_args[@]}" -h sha256 -n "$program_name" -i "$web_address")
  [ -z "${SIGN_TIMESTAMP_URL-}" ] || args+=(-ts "$SIGN_TIMESTAMP_URL")
  if [ -n "$password" ]; then
    # A named file, not "-": older osslsigncode reads the password only from a file.
    printf '%s' "$password" | osslsigncode "${args[@]}" -readpass /dev/stdin -in "$1" -out "$2" >"$stage/sign.log" 2>&1
  else
    osslsigncode "${args[@]}" -in "$1" -out "$2" >"$stage/sign.log" 2>&1 </dev/null
  fi || { cat "$stage/sign.log" >&2; die "signing $name failed"; }
  # A signature that does not verify (a certificate for servers only, an expired one without a
  # time-stamp, a chain that ends nowhere) would be refused on the user's machine.
  if ! osslsigncode verify -CAfile "$trust" -in "$2" >"$stage/verify.log" 2>&1; then
    grep -iE 'error|fail' "$stage/verify.log" | sed 's/^[[:space:]]*/  /' | sort -u >&2 || true
    die "$name: its signature does not verify against the certificates given"
  fi
  # What the signature wraps must be the reproducible build itself.
  osslsigncode remove-signature -in "$2" -out "$stage/content.exe" >/dev/null 2>&1 ||
    die "$name: could not take its signature off"
  cmp -s "$1" "$stage/content.exe" || die "$name without its signature is not the build"
  rm -f "$stage/content.exe" "$stage/sign.log" "$stage/verify.log"
}

declare -A sha256
sums_of_release=""
sums_of_build=""
for pair in "x86 win32-x86" "x64 win32"; do
  read -r arch folder <<<"$pair"
  exe=$build/$folder/TamoPicturesSetup.exe
  name=TamoPicturesSetup-$arch.exe
  if [ -n "$signing" ]; then sign "$exe" "$stage/$name"; else cp "$exe" "$stage/$name"; fi
  sha256[$arch]=$(sha256sum <"$stage/$name" | cut -d' ' -f1)
  sums_of_release+="${sha256[$arch]}  $name"$'\n'
  sums_of_build+="$(sha256sum <"$exe" | cut -d' ' -f1)  $folder/TamoPicturesSetup.exe"$'\n'
done
rm -f "$stage/trust.pem"
# One file sha256sum -c reads both in: the download in the release's folder, the content
# without the signature in a build folder (as tools/build.sh prints it).
{
  echo "# The release files${signing:+, signed}:"
  printf '%s' "$sums_of_release"
  echo "# Their content without the signature: the reproducible build, as tools/build.sh prints it:"
  printf '%s' "$sums_of_build"
} >"$stage/SHA256SUMS"

[ -z "$release_url" ] || write_winget "$stage/winget" "$release_url" "$stage/TamoPicturesSetup-x86.exe" \
  "$stage/TamoPicturesSetup-x64.exe" "$build/native/tools/release_facts"

for file in "${release_files[@]}"; do
  [ ! -e "$stage/$file" ] || mv -f "$stage/$file" "$release/$file"
done
if [ -n "$signing" ]; then
  echo "release: both executables signed and verified (SHA-256, \"$program_name\", $web_address${SIGN_TIMESTAMP_URL:+, time-stamped})"
else
  echo "release: UNSIGNED (no SIGN_CERT and SIGN_KEY, or SIGN_PFX, given)"
fi
if [ -n "$release_url" ]; then
  echo "release: winget manifests of $version for $release_url in $release/winget"
else
  echo "release: no winget manifests (RELEASE_URL, the folder the files will be published in, not given)"
fi
echo "release $version in $release:"
cat "$release/SHA256SUMS"
