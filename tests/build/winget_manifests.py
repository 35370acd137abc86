#!/usr/bin/env python3
"""Checks the winget manifest set tools/release.sh wrote against the manifest rules.

winget_manifests.py WINGET-DIR RELEASE-URL CHANGELOG VERSION NAME PUBLISHER PLAN-DIR EXIT-CODES X86-EXE X64-EXE

PLAN-DIR holds the 88 files a run writes and EXIT-CODES the program's exit codes, one line each
(code, response, words), both as release_facts gives them; X86-EXE and X64-EXE are the files
the installers name.

The rules held are a subset of winget's published JSON schemas (draft 7) for ManifestVersion
1.10.0: manifest.version, manifest.installer and manifest.defaultLocale. Their field names,
patterns, lengths and enumerations below are copied from those schemas: PackageIdentifier,
PackageVersion, the locales, Url, ManifestType, ManifestVersion, DefaultLocale; Platform,
MinimumOSVersion, InstallerType, Scope, InstallModes, InstallerSwitches (Silent,
SilentWithProgress, Log, Repair), InstallerReturnCode (non-zero), ExpectedReturnCodes
(ReturnResponse), UpgradeBehavior, RepairBehavior, ElevationRequirement, ReleaseDate,
UnsupportedArguments, ProductCode, AppsAndFeaturesEntries (DisplayName, Publisher, DisplayVersion,
ProductCode, UpgradeCode, InstallerType), InstallationMetadata (DefaultInstallLocation, Files:
RelativeFilePath, FileSha256, FileType, InvocationParameter, DisplayName), Installers
(Architecture, InstallerUrl, InstallerSha256); PackageLocale, Publisher, PublisherUrl, PackageName, PackageUrl, License,
Copyright, ShortDescription, ReleaseNotes. Stricter than the schemas, which leave it to winget's
validator: no field outside them (a misspelt one), YAML that is plain text to a YAML 1.1 reader
(an unquoted 9.0 is a number, a bare date a date), and the file names winget's multi-file form
uses. Then what only this release knows: the hashes, the addresses, every exit code and its
response, the entry a whole run writes, each file's hash and the notes.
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
INSTALLER_TYPES = ["msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa", "portable",
                   "advancedInstaller"]
PRODUCT_CODE = {"type": "string", "minLength": 1, "maxLength": 255}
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
        "InstallerType": {"enum": INSTALLER_TYPES},
        "Scope": {"enum": ["user", "machine"]},
        "InstallModes": {"type": "array", "items": {"enum": ["interactive", "silent", "silentWithProgress"]},
                         "maxItems": 3, "uniqueItems": True},
        "InstallerSwitches": {"type": "object", "additionalProperties": False,
                              "properties": {"Silent": SWITCH, "SilentWithProgress": SWITCH, "Log": SWITCH,
                                             "Repair": SWITCH}},
        "UnsupportedArguments": {"type": "array", "items": {"enum": ["log", "location"]}, "maxItems": 2,
                                 "uniqueItems": True},
        "ExpectedReturnCodes": {"type": "array", "maxItems": 128, "items": {
            "type": "object", "additionalProperties": False,
            "properties": {"InstallerReturnCode": {"type": "integer", "not": {"enum": [0]},
                                                   "minimum": -2147483648, "maximum": 4294967295},
                           "ReturnResponse": {"enum": RETURN_RESPONSES}},
            "required": ["InstallerReturnCode", "ReturnResponse"]}},
        "UpgradeBehavior": {"enum": ["install", "uninstallPrevious", "deny"]},
        "RepairBehavior": {"enum": ["modify", "uninstaller", "installer"]},
        "ProductCode": PRODUCT_CODE,
        "AppsAndFeaturesEntries": {"type": "array", "maxItems": 128, "items": {
            "type": "object", "additionalProperties": False,
            "properties": {"DisplayName": text(1, 256), "Publisher": text(1, 256), "DisplayVersion": text(1, 128),
                           "ProductCode": PRODUCT_CODE, "UpgradeCode": PRODUCT_CODE,
                           "InstallerType": {"enum": INSTALLER_TYPES}}}},
        "InstallationMetadata": {"type": "object", "additionalProperties": False, "properties": {
            "DefaultInstallLocation": text(1, 2048),
            "Files": {"type": "array", "maxItems": 2048, "items": {
                "type": "object", "additionalProperties": False,
                "properties": {"RelativeFilePath": text(1, 2048), "FileSha256": SHA256,
                               "FileType": {"enum": ["launch", "uninstall", "other"]},
                               "InvocationParameter": text(1, 2048), "DisplayName": text(1, 256)},
                "required": ["RelativeFilePath"]}}}},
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


def exit_codes(path):
    """The program's non-zero exit codes and their responses, as release_facts prints them."""
    with open(path, encoding="utf-8") as stream:
        return {int(line.split()[0]): line.split()[1] for line in stream if line.strip()}


def sha256_of(path):
    with open(path, "rb") as stream:
        return hashlib.sha256(stream.read()).hexdigest()


def release_notes(changelog, version):
    """The changelog's text under the version's dated heading."""
    with open(changelog, encoding="utf-8") as stream:
        lines = stream.read().splitlines()
    heading = re.compile(r"^## \[" + re.escape(version) + r"\] - \d{4}-\d{2}-\d{2}$")
    start = next(i for i, line in enumerate(lines) if heading.match(line)) + 1
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("## ")), len(lines))
    return "\n".join(line.rstrip() for line in lines[start:end]).strip("\n")


def main(winget_dir, release_url, changelog, version, name, publisher, plan_dir, codes_file, x86_exe, x64_exe):
    identifier = "Tolvaren.TamoPictures"
    names = {"version": identifier + ".yaml", "installer": identifier + ".installer.yaml",
             "defaultLocale": identifier + ".locale.en-US.yaml"}
    found = sorted(os.listdir(winget_dir))
    if found != sorted(names.values()):
        fault("want the files %s, found %s" % (sorted(names.values()), found))
        return
    try:
        manifests = {kind: load(os.path.join(winget_dir, file)) for kind, file in names.items()}
    except yaml.YAMLError as error:
        fault("a manifest does not read back as YAML: %s" % error)
        return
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
        digest = sha256_of({"x86": x86_exe, "x64": x64_exe}[entry["Architecture"]])
        if entry["InstallerSha256"].lower() != digest:
            fault("%s: InstallerSha256 %s is not the release file's %s" % (file, entry["InstallerSha256"], digest))

    # The switches winget passes: the log path it fills in may hold spaces, so it is quoted.
    switches = installer.get("InstallerSwitches", {})
    for field in ("Silent", "SilentWithProgress", "Log", "Repair"):
        if field not in switches:
            fault("InstallerSwitches has no %s" % field)
    if '"<LOGPATH>"' not in switches.get("Log", ""):
        fault("the Log switch %r does not quote <LOGPATH>" % switches.get("Log"))
    for mode, field in (("silent", "Silent"), ("silentWithProgress", "SilentWithProgress")):
        if mode not in installer.get("InstallModes", []):
            fault("InstallModes lacks %s, though it has a %s switch" % (mode, field))

    # Every way the program can fail has its response, once: the one the program gives the code.
    given = [(entry["InstallerReturnCode"], entry["ReturnResponse"]) for entry in installer.get("ExpectedReturnCodes", [])]
    want = sorted(exit_codes(codes_file).items())
    if sorted(given) != want:
        fault("ExpectedReturnCodes %s, want each of the program's exit codes once with its response %s" % (given, want))

    # winget finds the package by the entry a whole run writes, and repairs by a silent run.
    entry = {"DisplayName": name, "Publisher": publisher, "DisplayVersion": version, "ProductCode": identifier}
    if installer.get("AppsAndFeaturesEntries") != [entry]:
        fault("AppsAndFeaturesEntries %s, want [%s]" % (installer.get("AppsAndFeaturesEntries"), entry))
    if installer.get("ProductCode") != identifier:
        fault("ProductCode %s, want %s" % (installer.get("ProductCode"), identifier))
    if installer.get("RepairBehavior") != "installer" or switches.get("Repair") != switches.get("Silent"):
        fault("RepairBehavior %s with Repair %r: want installer, the silent run" % (installer.get("RepairBehavior"), switches.get("Repair")))
    if installer.get("UnsupportedArguments") != ["location"]:
        fault("UnsupportedArguments %s, want [location]: the files go where the game says" % installer.get("UnsupportedArguments"))

    # Each of the 88 files by its name in the pictures folder and the hash of the plan's bytes.
    planned = {file: sha256_of(os.path.join(plan_dir, file)) for file in os.listdir(plan_dir)}
    listed = [(item["RelativeFilePath"], item.get("FileSha256", "").lower())
              for item in installer.get("InstallationMetadata", {}).get("Files", [])]
    if len(planned) != 88 or sorted(listed) != sorted(planned.items()):
        fault("InstallationMetadata lists %d files, want the %d of the plan with their hashes; differing: %s" % (
            len(listed), len(planned), sorted(set(listed) ^ set(planned.items()))[:4]))

    for field, value in (("PackageName", name), ("Publisher", publisher)):
        if locale[field] != value:
            fault("%s %r, the program's version resource says %r" % (field, locale[field], value))
    notes = release_notes(changelog, version)
    if locale.get("ReleaseNotes") != notes:
        fault("ReleaseNotes are not the changelog's entry for %s:\n%s" % (version, locale.get("ReleaseNotes")))


if __name__ == "__main__":
    if len(sys.argv) != 11:
        sys.exit(__doc__.splitlines()[2])
    main(*sys.argv[1:])
    sys.exit(1 if faults else 0)
