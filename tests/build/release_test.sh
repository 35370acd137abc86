#!/usr/bin/env bash
# tools/release.sh and tools/verify-release.sh with throwaway certificates made here: releases
# signed with a PEM pair and with a PFX and its password, and an unsigned one. Each signed file
# verifies, by its signer, and without its signature is the build byte for byte; SHA256SUMS
# checks; the winget manifests hold the manifest rules and the release's hashes, a changelog
# entry of any form reads back from them, and their silent line installs under Wine's cmd with
# a log path holding spaces, leaving the files and the entry the installer manifest lists. The release refuses a
# certificate for servers only, an expired one, a key that is not the certificate's, a signing
# tool that changes the file, half a key, an address that is no folder, has no host, a user and
# password, a query, a control character or is too long, a version without a changelog entry; verify-release
# refuses another signer (nested too), other content signed or not, a changed byte. The password
# shows in no output, argument or environment of the signer; the signed 32-bit program runs
# under Wine.
set -euo pipefail
: "${WIN_BUILD_DIR:?}" "${WIN_X86_BUILD_DIR:?}" "${SOURCE_ROOT:?}"
# shellcheck source=tests/wine/lib/wine-lib.sh
source "$SOURCE_ROOT/tests/wine/lib/wine-lib.sh"
# shellcheck source=tests/wine/lib/checks.sh
source "$SOURCE_ROOT/tests/wine/lib/checks.sh"
# shellcheck source=tests/wine/lib/demo-game.sh
source "$SOURCE_ROOT/tests/wine/lib/demo-game.sh"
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
# as a PFX under a password unlikely to appear anywhere by chance. A certificate for servers
# only and an expired one, which sign but do not verify.
certificate() {  # certificate NAME COMMON-NAME [EXTENDED-KEY-USAGE]
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.pem" -days 2 -subj "/CN=$2" \
    -addext "extendedKeyUsage=${3:-codeSigning}" -addext keyUsage=digitalSignature 2>/dev/null
}
certificate signer "Tamo release test signer"
certificate stranger "Someone else"
certificate server "Tamo release test server" serverAuth
# Expired: a month of 2020, a date openssl req cannot give and openssl ca can.
mkdir ca && touch ca/index.txt
cat >ca.cnf <<'CONFIG'
[ca]
default_ca = throwaway
[throwaway]
database = ca/index.txt
new_certs_dir = ca
rand_serial = yes
default_md = sha256
policy = names
copy_extensions = copy
[names]
commonName = supplied
CONFIG
openssl req -new -newkey rsa:2048 -nodes -keyout expired.key -out expired.csr -subj "/CN=Tamo release test expired" \
  -addext extendedKeyUsage=codeSigning -addext keyUsage=digitalSignature 2>/dev/null
openssl ca -batch -config ca.cnf -selfsign -keyfile expired.key -in expired.csr -out expired.pem -notext \
  -startdate 20200101000000Z -enddate 20200201000000Z >/dev/null 2>&1
password="pfx-pass-$RANDOM$RANDOM-$$"
RELEASE_TEST_PASS=$password openssl pkcs12 -export -inkey signer.key -in signer.pem -out signer.pfx \
  -passout env:RELEASE_TEST_PASS

# osslsigncode through a recorder of its arguments and of whether SIGN_PASS reached it. With
# STANDIN_ALTERS set it signs a copy of its input with one byte changed: a signature that
# verifies, over what is not the build.
real_signer=$(command -v osslsigncode)
mkdir bin
cat >bin/osslsigncode <<EOF
#!/usr/bin/env bash
printf '%s\n' "\$*" >>"$work/signer-args"
[ -z "\${SIGN_PASS+set}" ] || echo "SIGN_PASS in the environment" >>"$work/signer-args"
args=("\$@")
if [ -n "\${STANDIN_ALTERS-}" ] && [ "\$1" = sign ]; then
  for i in "\${!args[@]}"; do
    if [ "\${args[i]}" = -in ]; then
      cp "\${args[i + 1]}" "$work/altered.exe"
      printf 'X' | dd of="$work/altered.exe" bs=1 seek=4096 conv=notrunc 2>/dev/null
      args[i + 1]="$work/altered.exe"
    fi
  done
fi
exec "$real_signer" "\${args[@]}"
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
# verify ARGUMENTS...: tools/verify-release.sh; its output in $verified, its exit status in $status.
verify() {
  status=0
  verified=$(BUILD_DIR="$build" "$SOURCE_ROOT/tools/verify-release.sh" "$@" 2>&1) || status=$?
}

# version_string NAME: a string of the version resource, as the program itself holds it. The
# signature must show its name, the manifests its name, maker and version.
version_string() {
  wrestool -x -t 16 --raw "${built[x86]}" | iconv -f UTF-16LE -t UTF-8 | tr '\0' '\n' |
    grep -a -m1 -A2 "$1\$" | tail -n1 || true
}
product_name=$(version_string ProductName)
company=$(version_string CompanyName)
version=$(version_string FileVersion | tr -d ' ' | tr , .)
[ -n "$product_name" ] && [ -n "$company" ] && [ -n "$version" ] ||
  { echo "no ProductName, CompanyName or FileVersion in the version resource of ${built[x86]}" >&2; exit 1; }
signer="CN=Tamo release test signer"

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
    verify --signer "$signer" "$file" signer.pem
    [ "$status" -eq 0 ] && grep -qx 'content: the same as the reproducible build' <<<"$verified" &&
      grep -qxF "signed by: $signer" <<<"$verified" || fail "$arch: verify-release gave $status: $verified"
    osslsigncode remove-signature -in "$file" -out "$1-$arch.exe" >/dev/null 2>&1 &&
      cmp -s "$1-$arch.exe" "${built[$arch]}" || fail "$arch: without the signature it is not the build"
    osslsigncode verify -CAfile signer.pem -in "$file" >"$1-$arch.verify" 2>&1 || true
    grep -qF "Text description: $product_name" "$1-$arch.verify" ||
      fail "$arch: the signature does not name '$product_name'"
    url=$(grep -m1 -o 'URL description: .*' "$1-$arch.verify" | cut -d' ' -f3 || true)
    [ -n "$url" ] && grep -qxF "#define SETUP_WEB_ADDRESS \"$url\"" "$SOURCE_ROOT/core/Version.h" ||
      fail "$arch: the signature's web address '$url' is not the program's"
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

published=https://example.invalid/tamo/pictures/
signed_release pem SIGN_CERT=signer.pem SIGN_KEY=signer.key RELEASE_URL=$published
CHECK_CASE=winget
grep -qF "winget manifests of $version for $published" pem.log || fail "the release does not name its manifests: $(tail -n 8 pem.log)"
# The plan's files and the exit codes' meanings as the program's own code gives them.
facts=$build/native/tools/release_facts
mkdir plan && "$facts" files plan && "$facts" exit-codes >exit-codes || fail "release_facts failed"
python3 "$SOURCE_ROOT/tests/build/winget_manifests.py" pem/winget "$published" "$SOURCE_ROOT/CHANGELOG.md" "$version" \
  "$product_name" "$company" plan exit-codes pem/TamoPicturesSetup-x86.exe pem/TamoPicturesSetup-x64.exe >&2 ||
  fail "the winget manifests break the rules (above)"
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
  grep -q 'no winget manifests (RELEASE_URL' unsigned.log && [ ! -e unsigned/winget ] ||
    fail "without RELEASE_URL: $(ls unsigned | tr '\n' ' '); $(tail -n 8 unsigned.log)"
  for arch in x86 x64; do
    cmp -s "unsigned/TamoPicturesSetup-$arch.exe" "${built[$arch]}" || fail "$arch: not the build"
  done
  (cd unsigned && sha256sum --strict -c --ignore-missing SHA256SUMS) >unsigned.sums 2>&1 ||
    fail "SHA256SUMS does not check the files: $(cat unsigned.sums)"
  verify unsigned/TamoPicturesSetup-x64.exe
  [ "$status" -eq 2 ] && grep -qx 'signature: none' <<<"$verified" ||
    fail "verify-release on the unsigned file gave $status: $verified"
fi

# What verify-release must not pass: another CA, another signer (a nested one too), other
# content whether signed or not, a byte changed after signing.
cat signer.pem stranger.pem >both.pem
osslsigncode sign -nest -certs stranger.pem -key stranger.key -h sha256 -in pem/TamoPicturesSetup-x86.exe \
  -out nested.exe >/dev/null 2>&1 || fail "no nested signature made"
cp "${built[x86]}" changed-unsigned.exe
printf 'X' | dd of=changed-unsigned.exe bs=1 seek=4096 conv=notrunc 2>/dev/null
osslsigncode sign -certs signer.pem -key signer.key -h sha256 -in changed-unsigned.exe \
  -out changed-then-signed.exe >/dev/null 2>&1 || fail "no signed changed file made"
cp pem/TamoPicturesSetup-x86.exe changed.exe
printf 'X' | dd of=changed.exe bs=1 seek=4096 conv=notrunc 2>/dev/null
# case|status|lines it must print (;-separated)|arguments
verifications=(
  "signer named|0|signed by: $signer|--signer|$signer|pem/TamoPicturesSetup-x64.exe|signer.pem"
  "another signer named|1|signer: $signer is NOT CN=Someone else|--signer|CN=Someone else|pem/TamoPicturesSetup-x64.exe|signer.pem"
  "another CA|1|signature: NOT VALID|pem/TamoPicturesSetup-x86.exe|stranger.pem"
  "both signers printed|0|signed by: $signer;nested signature by: CN=Someone else|nested.exe|both.pem"
  "a nested signer not the one named|1|signer: CN=Someone else is NOT $signer|--signer|$signer|nested.exe|both.pem"
  "unsigned, a signer named|1|signer: none, NOT $signer|--signer|$signer|unsigned/TamoPicturesSetup-x86.exe"
  "changed, unsigned|1|content: DIFFERS from the reproducible build|changed-unsigned.exe"
  "changed, then signed|1|signature: verified;content: DIFFERS from the reproducible build|changed-then-signed.exe|signer.pem"
  "changed after signing|1|signature: NOT VALID|changed.exe|signer.pem"
)
for row in "${verifications[@]}"; do
  IFS='|' read -r -a fields <<<"$row"
  CHECK_CASE="verify: ${fields[0]}"
  verify "${fields[@]:3}"
  [ "$status" -eq "${fields[1]}" ] || fail "gave $status, want ${fields[1]}: $verified"
  IFS=';' read -r -a lines <<<"${fields[2]}"
  for line in "${lines[@]}"; do
    grep -qxF "$line" <<<"$verified" || fail "no line '$line': $verified"
  done
done

# What the release must not pass, each leaving no release (not even the previous one) and
# saying why: certificates that sign but do not verify, a key that is not the certificate's, a
# signing tool that changes the file, half a key, an address that is no folder.
# case|what it must say|variables
refusals=(
  "server-only|its signature does not verify|SIGN_CERT=server.pem SIGN_KEY=server.key"
  "expired|its signature does not verify|SIGN_CERT=expired.pem SIGN_KEY=expired.key"
  "other-key|signing TamoPicturesSetup-x86.exe failed|SIGN_CERT=signer.pem SIGN_KEY=stranger.key"
  "altering-signer|without its signature is not the build|SIGN_CERT=signer.pem SIGN_KEY=signer.key STANDIN_ALTERS=yes"
  "wrong-password|SIGN_PFX|SIGN_PFX=signer.pfx SIGN_PASS=not-the-password"
  "cert-only|go together|SIGN_CERT=signer.pem"
  "key-only|go together|SIGN_KEY=signer.key"
  "both-keys|not both|SIGN_PFX=signer.pfx SIGN_CERT=signer.pem SIGN_KEY=signer.key"
  "no-such-key|cannot read|SIGN_CERT=signer.pem SIGN_KEY=missing.key"
  "password-alone|without a key|SIGN_PASS=$password"
  "roots-alone|without a key|SIGN_CA=signer.pem"
  "time-stamp-alone|without a key|SIGN_TIMESTAMP_URL=http://timestamp.invalid/"
  "url-not-a-folder|ending in /|RELEASE_URL=https://example.invalid/tamo"
  "url-no-host|with a host|RELEASE_URL=https:////"
  "url-user-password|without a user or password|RELEASE_URL=https://user:secret@example.invalid/tamo/"
  "url-query|without a query or fragment|RELEASE_URL=https://example.invalid/tamo/?a=/"
  "url-fragment|without a query or fragment|RELEASE_URL=https://example.invalid/tamo/#a/"
  "url-control|printable ASCII|RELEASE_URL=https://example.invalid/t"$'\x01'"amo/"
  "url-next-line|printable ASCII|RELEASE_URL=https://example.invalid/t"$'\u0085'"amo/"
  "url-too-long|at most 2023 characters|RELEASE_URL=https://example.invalid/$(printf '%03000d' 0)/"
  "url-bad-percent|two hex digits|RELEASE_URL=https://example.invalid/t%zzamo/"
)
for refusal in "${refusals[@]}"; do
  IFS='|' read -r name reason variables <<<"$refusal"
  read -r -a words <<<"$variables"
  CHECK_CASE=$name
  cp -r pem "$name"
  release "$name" "${words[@]}"
  [ "$status" -ne 0 ] || fail "the release passed"
  grep -qF -- "$reason" "$name.log" || fail "the release does not say '$reason': $(tail -n 5 "$name.log")"
  [ -z "$(ls -A "$name" 2>/dev/null)" ] || fail "files left: $(ls -A "$name" | tr "\n" " ")"
  if grep -qF -- "$password" "$name.log"; then fail "the password appears in the output"; fi
  if grep -qF -- "secret" "$name.log"; then fail "the address's password appears in the output"; fi
done

# Any form of changelog entry gives a locale manifest that reads back as the entry: its first
# line indented, a code block, a nested list, text YAML would take for its own.
# case|the entry's text (printf's escapes)
entries=(
  "indented first line|    An indented first line.\\n- then a list\\n"
  "code block|\`\`\`sh\\nwine TamoPicturesSetup.exe /S\\n\`\`\`\\n\\n    four spaces: code # not a comment\\n"
  "nested list|- top\\n  - nested: with a colon\\n    - deeper, 'quoted' and \"double\"\\n\\tand a tab\\n"
  "yaml look-alikes|--- a document start\\n... an end\\nkey: value\\n- [a, b]\\n&anchor *alias !tag %%YAML\\n"
)
for row in "${entries[@]}"; do
  IFS='|' read -r name text <<<"$row"
  CHECK_CASE="changelog entry: $name"
  tree=$work/entry-${name// /-}
  mkdir -p "$tree/core"
  cp "$SOURCE_ROOT/core/Version.h" "$tree/core/"
  # shellcheck disable=SC2059  # the entry's text holds printf's escapes
  printf "# Changelog\n\n## [$version] - 2026-12-18\n\n$text\n## [8.0] - 2026-01-01\n- Older.\n" >"$tree/CHANGELOG.md"
  status=0
  (
    root=$tree
    # shellcheck source=tools/release-lib.sh
    source "$SOURCE_ROOT/tools/release-lib.sh"
    write_winget "$tree/winget" "$published" pem/TamoPicturesSetup-x86.exe pem/TamoPicturesSetup-x64.exe "$facts"
  ) >"$tree.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] && [ -s "$tree/winget/Tolvaren.TamoPictures.locale.en-US.yaml" ] ||
    fail "gave $status: $(tail -n 5 "$tree.log")"
done

# A version without a dated changelog entry is refused before anything is built: the release
# script run in a copy of the tree's facts with another changelog.
# case|the changelog's heading, none for no changelog
changelogs=(
  "no entry|## [Unreleased]"
  "an entry without its date|## [$version]"
  "no changelog|"
)
for row in "${changelogs[@]}"; do
  IFS='|' read -r name heading <<<"$row"
  CHECK_CASE="changelog: $name"
  tree=$work/tree-${name// /-}
  mkdir -p "$tree/tools" "$tree/core" "$tree/out"
  cp "$SOURCE_ROOT/tools/release.sh" "$SOURCE_ROOT/tools/release-lib.sh" "$tree/tools/"
  cp "$SOURCE_ROOT/core/Version.h" "$tree/core/"
  [ -z "$heading" ] || printf '# Changelog\n\n%s\n\n### Added\n- Something.\n' "$heading" >"$tree/CHANGELOG.md"
  status=0
  BUILD_DIR="$tree/build" RELEASE_DIR="$tree/out" "$tree/tools/release.sh" >"$tree.log" 2>&1 || status=$?
  [ "$status" -ne 0 ] && grep -qF "CHANGELOG.md has no entry for $version" "$tree.log" ||
    fail "gave $status: $(cat "$tree.log")"
  [ -z "$(ls -A "$tree/out")" ] || fail "files left: $(ls -A "$tree/out" | tr "\n" " ")"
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

# The manifest's silent line as winget runs it, the installer's path quoted, through cmd, with
# a log path holding spaces: with a game installed for the user it writes every file.
CHECK_CASE=winget-silent-line
demo_game_install "$WINEPREFIX"
cp pem/TamoPicturesSetup-x86.exe "$WINEPREFIX/drive_c/"
mkdir -p "$WINEPREFIX/drive_c/release logs"
line=$(python3 -c 'import sys, yaml
switches = yaml.safe_load(open(sys.argv[1]))["InstallerSwitches"]
print(switches["Silent"], switches["Log"].replace("<LOGPATH>", sys.argv[2]))' \
  pem/winget/Tolvaren.TamoPictures.installer.yaml 'C:\release logs\setup log.txt')
printf '"C:\\TamoPicturesSetup-x86.exe" %s\r\nexit /b %%errorlevel%%\r\n' "$line" >"$WINEPREFIX/drive_c/install.cmd"
code=0
wine_run 60 cmd /c 'C:\install.cmd' >winget.out 2>winget.err || code=$?
log="$WINEPREFIX/drive_c/release logs/setup log.txt"
outcome=$(tr -d '\r' <"$log" 2>/dev/null | grep '^outcome: ' || true)
written=$(find "$DEMO_GAME_PICTURES_DIR" -maxdepth 1 -type f | wc -l)
[ "$code" -eq 0 ] && [[ $outcome == *"(exit code 0)" ]] && [ "$written" -eq 88 ] ||
  fail "'$line' gave $code, wrote $written files, logged '${outcome:-nothing}' ($(tail -n 3 winget.err))"

# What the installer manifest says the run leaves, as the built program left it: each file's
# hash, and the entry winget finds the package by.
CHECK_CASE=winget-installed
entry_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvaren.TamoPictures'
wine reg query "$entry_key" >entry.txt 2>/dev/null || true
python3 - pem/winget/Tolvaren.TamoPictures.installer.yaml "$DEMO_GAME_PICTURES_DIR" entry.txt <<'PY' ||
import hashlib, os, sys, yaml
installer = yaml.safe_load(open(sys.argv[1]))
faults = []
listed = {item["RelativeFilePath"]: item["FileSha256"].lower() for item in installer["InstallationMetadata"]["Files"]}
found = {}
for name in os.listdir(sys.argv[2]):
    with open(os.path.join(sys.argv[2], name), "rb") as stream:
        found[name] = hashlib.sha256(stream.read()).hexdigest()
if found != listed:
    faults.append("installed files differ from InstallationMetadata: %s" % sorted(set(found.items()) ^ set(listed.items()))[:4])
values = {}
for line in open(sys.argv[3], encoding="utf-8", errors="replace"):
    parts = line.strip().split(None, 2)
    if len(parts) == 3 and parts[1].startswith("REG_"):
        values[parts[0]] = parts[2]
for field, want in installer["AppsAndFeaturesEntries"][0].items():
    got = "Tolvaren.TamoPictures" if field == "ProductCode" and values else values.get(field)
    if got != want:
        faults.append("AppsAndFeaturesEntries %s %r, the entry holds %r" % (field, want, got))
print("\n".join(faults))
sys.exit(1 if faults else 0)
PY
  fail "the manifest is not what the program installed (above)"

CHECK_CASE=""
check_summary release_test
