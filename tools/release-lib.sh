# shellcheck shell=bash
# Sourced by tools/release.sh and its test: the release's facts, read from core/Version.h and
# CHANGELOG.md under $root; the check of the address the files will be published at; and the
# winget manifest set, checked against the manifest rules and read back before it is kept.

: "${root:?the tree the release is made of}"

die() { echo "release: $*" >&2; exit 1; }

# fact NAME: a number or string of core/Version.h, where the resources and texts take them.
fact() {
  local value
  value=$(sed -n "s/^#define $1 \\([0-9][0-9]*\\|\"[^\"]*\"\\)\$/\\1/p" "$root/core/Version.h")
  [ -n "$value" ] || die "core/Version.h has no number or string $1"
  value=${value#\"}
  printf '%s' "${value%\"}"
}

release_longest_file=TamoPicturesSetup-x64.exe
# The longest file name the manifests put after the address: every URL stays within winget's
# 2048 characters.
release_url_limit=$((2048 - ${#release_longest_file}))

# check_release_url URL: an http(s) address of a folder (ending in /) with a host, no user or
# password, no query or fragment, of printable ASCII (anything else percent-encoded), short
# enough for the schema once a file's name follows it.
check_release_url() {
  local url=$1 LC_ALL=C
  local label='[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?'
  local host_re="^(($label)(\\.$label)*|\\[[0-9A-Fa-f:.]+\\])(:[0-9]{1,5})?\$"
  local pchar="[-A-Za-z0-9._~!\$&'()*+,;=:@]|%[0-9A-Fa-f]{2}"
  local path_re="^(/($pchar)*)*/\$"
  local want="want the http(s) address of the folder the files go in"
  [[ $url =~ ^[!-~]*$ ]] || die "RELEASE_URL: $want, in printable ASCII (percent-encode the rest)"
  ((${#url} <= release_url_limit)) ||
    die "RELEASE_URL: $want, at most $release_url_limit characters (it has ${#url}), so every address stays within 2048"
  [[ $url =~ ^[Hh][Tt][Tt][Pp][Ss]?://([^/?#]*)(.*)$ ]] || die "RELEASE_URL: $want: $url"
  local authority=${BASH_REMATCH[1]} path=${BASH_REMATCH[2]}
  [[ $authority != *@* ]] || die "RELEASE_URL: $want, without a user or password: the manifests are public"
  [[ $authority =~ $host_re ]] || die "RELEASE_URL: $want, with a host: $url"
  [[ $path != *[?#]* ]] || die "RELEASE_URL: $want, without a query or fragment: $url"
  [[ $path =~ $path_re ]] ||
    die "RELEASE_URL: $want, ending in / (a % only before two hex digits): $url"
}

# changelog_entry VERSION: the entry's date in $release_date and its text in $release_notes.
changelog_entry() {
  local heading changelog=$root/CHANGELOG.md
  heading=$(grep -m1 -E "^## \\[${1//./\\.}\\] - [0-9]{4}-[0-9]{2}-[0-9]{2}\$" "$changelog" 2>/dev/null) ||
    die "CHANGELOG.md has no entry for $1 (a heading '## [$1] - YYYY-MM-DD' over what changed)"
  release_date=${heading##* - }
  release_notes=$(awk -v heading="$heading" '
    $0 == heading { inside = 1; next }
    inside && /^## / { exit }
    inside { print }' "$changelog" | sed -e 's/[[:space:]]*$//' -e '/./,$!d')
  [ -n "$release_notes" ] || die "CHANGELOG.md: the entry for $1 says nothing"
}

# quoted TEXT: TEXT as one single-quoted YAML scalar.
quoted() { printf "'%s'" "${1//\'/\'\'}"; }

# write_winget DIR URL X86-EXE X64-EXE FACTS-TOOL: the manifest set (multi-file form, schema
# 1.10.0) for the files as published, in DIR, which must not exist. FACTS-TOOL (release_facts)
# gives the 88 files' bytes and the exit codes' meanings; the set is checked against the
# schemas' rules and read back, and DIR removed again when it does not pass.
write_winget() {
  local dir=$1 url=$2 facts=$5 id schema=1.10.0 arch version name publisher
  local -A installers=([x86]=$3 [x64]=$4)
  id=$(fact SETUP_PRODUCT_CODE)
  version="$(fact SETUP_VERSION_MAJOR).$(fact SETUP_VERSION_MINOR)"
  name=$(fact SETUP_PRODUCT_NAME)
  publisher=$(fact SETUP_COMPANY)
  changelog_entry "$version"
  mkdir "$dir"
  local plan=$dir.plan codes=$dir.codes
  rm -rf "$plan" && mkdir "$plan"
  "$facts" files "$plan" && "$facts" exit-codes >"$codes" || die "release_facts failed"
  cat >"$dir/$id.yaml" <<YAML
# Made by tools/release.sh: the version manifest.
PackageIdentifier: $id
PackageVersion: $(quoted "$version")
DefaultLocale: en-US
ManifestType: version
ManifestVersion: $schema
YAML
  # The switches are the launchers' set; the log path winget gives may hold spaces. A silent run
  # rewrites every file whole, which is the repair. The entry winget finds the package by is
  # the one a whole run writes; the files are the plan's, so each can be checked by its hash.
  {
    cat <<YAML
# Made by tools/release.sh: the installer manifest.
PackageIdentifier: $id
PackageVersion: $(quoted "$version")
Platform:
  - Windows.Desktop
MinimumOSVersion: '6.1.7601'
InstallerType: exe
Scope: user
InstallModes:
  - interactive
  - silent
  - silentWithProgress
InstallerSwitches:
  Silent: /VERYSILENT /SUPPRESSMSGBOXES /NORESTART
  SilentWithProgress: /SILENT /SUPPRESSMSGBOXES /NORESTART
  Log: '/LOG="<LOGPATH>"'
  Repair: /VERYSILENT /SUPPRESSMSGBOXES /NORESTART
UnsupportedArguments:
  - location
ExpectedReturnCodes:
YAML
    local code response words
    while read -r code response words; do
      printf '  - InstallerReturnCode: %s    # %s\n    ReturnResponse: %s\n' "$code" "$words" "$response"
    done <"$codes"
    cat <<YAML
UpgradeBehavior: install
RepairBehavior: installer
ElevationRequirement: elevationProhibited
ReleaseDate: $(quoted "$release_date")
ProductCode: $(quoted "$id")
AppsAndFeaturesEntries:
  - DisplayName: $(quoted "$name")
    Publisher: $(quoted "$publisher")
    DisplayVersion: $(quoted "$version")
    ProductCode: $(quoted "$id")
InstallationMetadata:
  Files:
YAML
    local file
    while IFS= read -r file; do
      printf '    - RelativeFilePath: %s\n      FileSha256: %s\n' "$(quoted "$file")" \
        "$(sha256sum <"$plan/$file" | cut -d' ' -f1 | tr a-f A-F)"
    done < <(cd "$plan" && ls | LC_ALL=C sort)
    echo "Installers:"
    for arch in x86 x64; do
      cat <<YAML
  - Architecture: $arch
    InstallerUrl: $(quoted "${url}TamoPicturesSetup-$arch.exe")
    InstallerSha256: $(sha256sum <"${installers[$arch]}" | cut -d' ' -f1 | tr a-f A-F)
YAML
    done
    cat <<YAML
ManifestType: installer
ManifestVersion: $schema
YAML
  } >"$dir/$id.installer.yaml"
  {
    cat <<YAML
# Made by tools/release.sh: the default-locale manifest.
PackageIdentifier: $id
PackageVersion: $(quoted "$version")
PackageLocale: en-US
Publisher: $(quoted "$publisher")
PublisherUrl: $(quoted "$(fact SETUP_WEB_ADDRESS)")
PackageName: $(quoted "$name")
PackageUrl: $(quoted "$(fact SETUP_WEB_ADDRESS)")
License: Proprietary
Copyright: $(quoted "$(fact SETUP_COPYRIGHT)")
ShortDescription: $(quoted "$(fact SETUP_DESCRIPTION)")
YAML
    # The indentation given, so that an entry whose first line is indented (a code block, a
    # nested list) keeps it instead of setting the block's indentation by it.
    echo "ReleaseNotes: |2-"
    sed 's/^./  &/' <<<"$release_notes"
    cat <<YAML
ManifestType: defaultLocale
ManifestVersion: $schema
YAML
  } >"$dir/$id.locale.en-US.yaml"
  if ! python3 "$release_lib_dir/../tests/build/winget_manifests.py" "$dir" "$url" "$root/CHANGELOG.md" \
    "$version" "$name" "$publisher" "$plan" "$codes" "${installers[x86]}" "${installers[x64]}" >&2; then
    rm -rf "$dir" "$plan" "$codes"
    die "the winget manifests break the manifest rules (above)"
  fi
  rm -rf "$plan" "$codes"
}

release_lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
