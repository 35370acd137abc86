#!/usr/bin/env python3
"""Checks the winget manifest set tools/release.sh wrote against the manifest rules.

winget_manifests.py WINGET-DIR RELEASE-DIR RELEASE-URL SOURCE-ROOT VERSION NAME PUBLISHER

The rules held are a subset of winget's published JSON schemas (draft 7) for ManifestVersion
1.10.0: manifest.version, manifest.installer and manifest.defaultLocale. Their field names,
patterns, lengths and enumerations below are copied from those schemas: PackageIdentifier,
PackageVersion, the locales, Url, ManifestType, ManifestVersion, DefaultLocale; Platform,
MinimumOSVersion, InstallerType, Scope, InstallModes, InstallerSwitches (Silent,
SilentWithProgress, Log), InstallerReturnCode (non-zero), ExpectedReturnCodes (ReturnResponse),
UpgradeBehavior, ElevationRequirement, ReleaseDate, Installers (Architecture, InstallerUrl,
InstallerSha256); PackageLocale, Publisher, PublisherUrl, PackageName, PackageUrl, License,
Copyright, ShortDescription, ReleaseNotes. Stricter than the schemas, which leave it to winget's
validator: no field outside them (a misspelt one), YAML that is plain text to a YAML 1.1 reader
(an unquoted 9.0 is a number, a bare date a date), and the file names winget's multi-file form
uses. Then what only this release knows: the hashes, the addresses, every exit code and the notes.
Prints each fault and ends 1 on any.
"""
import datetime
import hashlib
import os
import re
import sys

import jsonschema
import yaml

IDENTIFIER = {"type": "string", "maxLength": 128,
              "pattern": r"^[^\.\s\\/:\*\?\"<>\|\x01-\x1f]{1,32}(\.[^\.\s\\/:\*\?\"<>\|\x01-\x1f]{1,32}){1,7}$"}
VERSION = {"type": "string", "maxLength": 128, "pattern": r"^[^\\/:\*\?\"<>\|\x01-\x1f]+$"}
LOCALE = {"type": "string", "maxLength": 20,
          "pattern": r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$"}
URL = {"type": "string", "maxLength": 2048, "pattern": r"^([Hh][Tt][Tt][Pp][Ss]?)://.+$"}
SHA256 = {"type": "string", "pattern": r"^[A-Fa-f0-9]{64}$"}
PART = r"(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])"
MANIFEST_VERSION = {"type": "string", "pattern": "^" + PART + r"(\." + PART + "){2}$"}
SWITCH = {"type": "string", "minLength": 1, "maxLength": 512}
RETURN_RESPONSES = ["packageInUse", "packageInUseByApplication", "installInProgress", "fileInUse",
                    "missingDependency", "diskFull", "insufficientMemory", "invalidParameter",
                    "noNetwork", "contactSupport", "rebootRequiredToFinish", "rebootRequiredForInstall",
                    "rebootInitiated", "cancelledByUser", "alreadyInstalled", "downgrade",
                    "blockedByPolicy", "systemNotSupported", "custom"]


def text(low, high):
    return {"type": "string", "minLength": low, "maxLength": high}


def manifest(kind, properties, required):
    properties = dict(properties, PackageIdentifier=IDENTIFIER, PackageVersion=VERSION,
                      ManifestType={"const": kind}, ManifestVersion=MANIFEST_VERSION)
    return {"$schema": "http://json-schema.org/draft-07/schema#", "type": "object",
            "properties": properties, "additionalProperties": False,
            "required": ["PackageIdentifier", "PackageVersion", "ManifestType", "ManifestVersion"] + required}


INSTALLER = {
    "type": "object", "additionalProperties": False,
    "properties": {"Architecture": {"enum": ["x86", "x64", "arm", "arm64", "neutral"]},
                   "InstallerUrl": URL, "InstallerSha256": SHA256},
    "required": ["Architecture", "InstallerUrl", "InstallerSha256"],
}
SCHEMAS = {
    "version": manifest("version", {"DefaultLocale": LOCALE}, ["DefaultLocale"]),
    "installer": manifest("installer", {
        "Platform": {"type": "array", "items": {"enum": ["Windows.Desktop", "Windows.Universal"]},
                     "maxItems": 2, "uniqueItems": True},
        "MinimumOSVersion": {"type": "string", "pattern": "^" + PART + r"(\." + PART + "){0,3}$"},
        "InstallerType": {"enum": ["msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix",
                                   "burn", "pwa", "portable", "advancedInstaller"]},
        "Scope": {"enum": ["user", "machine"]},
        "InstallModes": {"type": "array", "items": {"enum": ["interactive", "silent", "silentWithProgress"]},
                         "maxItems": 3, "uniqueItems": True},
        "InstallerSwitches": {"type": "object", "additionalProperties": False,
                              "properties": {"Silent": SWITCH, "SilentWithProgress": SWITCH, "Log": SWITCH}},
        "ExpectedReturnCodes": {"type": "array", "maxItems": 128, "items": {
            "type": "object", "additionalProperties": False,
            "properties": {"InstallerReturnCode": {"type": "integer", "not": {"enum": [0]},
                                                   "minimum": -2147483648, "maximum": 4294967295},
                           "ReturnResponse": {"enum": RETURN_RESPONSES}},
            "required": ["InstallerReturnCode", "ReturnResponse"]}},
        "UpgradeBehavior": {"enum": ["install", "uninstallPrevious", "deny"]},
        "ElevationRequirement": {"enum": ["elevationRequired", "elevationProhibited", "elevatesSelf"]},
        "ReleaseDate": {"type": "string", "format": "date"},
        "Installers": {"type": "array", "items": INSTALLER, "minItems": 1, "maxItems": 1024},
    }, ["Installers"]),
    "defaultLocale": manifest("defaultLocale", {
        "PackageLocale": LOCALE, "Publisher": text(2, 256), "PublisherUrl": URL,
        "PackageName": text(2, 256), "PackageUrl": URL, "License": text(3, 512),
        "Copyright": text(3, 512), "ShortDescription": text(3, 256), "ReleaseNotes": text(1, 10000),
    }, ["PackageLocale", "Publisher", "PackageName", "License", "ShortDescription"]),
}

faults = []


def fault(message):
    faults.append(message)
    print("FAIL: winget: " + message)


def load(path):
    """The manifest as winget reads it; a value YAML types as other than text stays typed."""
    with open(path, encoding="utf-8") as stream:
        return yaml.safe_load(stream)


def exit_codes(source_root):
    """The non-zero values of the program's ExitCode enumeration."""
    with open(os.path.join(source_root, "app", "ExitCode.h"), encoding="utf-8") as stream:
        body = re.search(r"enum class ExitCode[^{]*\{(.*?)\};", stream.read(), re.S).group(1)
    codes = {int(value) for value in re.findall(r"=\s*(\d+)", body)}
    return sorted(codes - {0})


def release_notes(source_root, version):
    """The changelog's text under the version's dated heading."""
    with open(os.path.join(source_root, "CHANGELOG.md"), encoding="utf-8") as stream:
        lines = stream.read().splitlines()
    heading = re.compile(r"^## \[" + re.escape(version) + r"\] - \d{4}-\d{2}-\d{2}$")
    start = next(i for i, line in enumerate(lines) if heading.match(line)) + 1
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("## ")), len(lines))
    return "\n".join(line.rstrip() for line in lines[start:end]).strip("\n")


def main(winget_dir, release_dir, release_url, source_root, version, name, publisher):
    identifier = "Tolvaren.TamoPictures"
    names = {"version": identifier + ".yaml", "installer": identifier + ".installer.yaml",
             "defaultLocale": identifier + ".locale.en-US.yaml"}
    found = sorted(os.listdir(winget_dir))
    if found != sorted(names.values()):
        fault("want the files %s, found %s" % (sorted(names.values()), found))
        return
    manifests = {kind: load(os.path.join(winget_dir, file)) for kind, file in names.items()}
    checker = jsonschema.FormatChecker()
    for kind, document in manifests.items():
        for error in jsonschema.Draft7Validator(SCHEMAS[kind], format_checker=checker).iter_errors(document):
            fault("%s: %s at %s" % (names[kind], error.message, "/".join(map(str, error.path)) or "the top"))
    if faults:
        return
    for field in ("PackageIdentifier", "PackageVersion", "ManifestVersion"):
        values = {document[field] for document in manifests.values()}
        if len(values) != 1:
            fault("the manifests disagree on %s: %s" % (field, sorted(values)))
    version_manifest, installer, locale = (manifests[kind] for kind in ("version", "installer", "defaultLocale"))
    if version_manifest["PackageIdentifier"] != identifier:
        fault("PackageIdentifier %s, want %s" % (version_manifest["PackageIdentifier"], identifier))
    if tuple(map(int, version_manifest["ManifestVersion"].split("."))) < (1, 10, 0):
        fault("ManifestVersion %s, want 1.10.0 or later" % version_manifest["ManifestVersion"])
    if version_manifest["DefaultLocale"] != locale["PackageLocale"]:
        fault("DefaultLocale %s has no manifest" % version_manifest["DefaultLocale"])
    if version_manifest["PackageVersion"] != version:
        fault("PackageVersion %s, the program's is %s" % (version_manifest["PackageVersion"], version))
    wanted = {"InstallerType": "exe", "Scope": "user"}
    for field, value in wanted.items():
        if installer.get(field) != value:
            fault("%s %s, want %s" % (field, installer.get(field), value))
    datetime.date.fromisoformat(installer["ReleaseDate"])

    # Both executables, each where it will be published and with the hash of the release's file.
    architectures = sorted(entry["Architecture"] for entry in installer["Installers"])
    if architectures != ["x64", "x86"]:
        fault("installers for %s, want x64 and x86" % architectures)
    for entry in installer["Installers"]:
        file = "TamoPicturesSetup-%s.exe" % entry["Architecture"]
        if entry["InstallerUrl"] != release_url + file:
            fault("%s: InstallerUrl %s, want %s" % (file, entry["InstallerUrl"], release_url + file))
        with open(os.path.join(release_dir, file), "rb") as stream:
            digest = hashlib.sha256(stream.read()).hexdigest()
        if entry["InstallerSha256"].lower() != digest:
            fault("%s: InstallerSha256 %s is not the release file's %s" % (file, entry["InstallerSha256"], digest))

    # The switches winget passes: the log path it fills in may hold spaces, so it is quoted.
    switches = installer.get("InstallerSwitches", {})
    for field in ("Silent", "SilentWithProgress", "Log"):
        if field not in switches:
            fault("InstallerSwitches has no %s" % field)
    if '"<LOGPATH>"' not in switches.get("Log", ""):
        fault("the Log switch %r does not quote <LOGPATH>" % switches.get("Log"))
    for mode, field in (("silent", "Silent"), ("silentWithProgress", "SilentWithProgress")):
        if mode not in installer.get("InstallModes", []):
            fault("InstallModes lacks %s, though it has a %s switch" % (mode, field))

    # Every way the program can fail has its response, once.
    codes = [entry["InstallerReturnCode"] for entry in installer.get("ExpectedReturnCodes", [])]
    if sorted(codes) != exit_codes(source_root):
        fault("ExpectedReturnCodes %s, want each of the program's exit codes %s once" % (codes, exit_codes(source_root)))

    for field, value in (("PackageName", name), ("Publisher", publisher)):
        if locale[field] != value:
            fault("%s %r, the program's version resource says %r" % (field, locale[field], value))
    notes = release_notes(source_root, version)
    if locale.get("ReleaseNotes") != notes:
        fault("ReleaseNotes are not the changelog's entry for %s:\n%s" % (version, locale.get("ReleaseNotes")))


if __name__ == "__main__":
    if len(sys.argv) != 8:
        sys.exit(__doc__.splitlines()[2])
    main(*sys.argv[1:])
    sys.exit(1 if faults else 0)
