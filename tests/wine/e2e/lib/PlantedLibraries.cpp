#include "tests/wine/e2e/lib/PlantedLibraries.h"

#include <windows.h>

#include "tests/wine/e2e/lib/Program.h"
#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/World.h"

namespace {

constexpr char kDownloads[] = "C:\\Downloads";
// A second download of the same name, as a browser names it: the overrides below are this name's.
constexpr char kCopy[] = "TamoPicturesSetup (1).exe";
// WINEDLLOVERRIDES would do the same, but Wine hands a started program its starter's Unix
// value, never the one of the environment it is given; the per-program key reaches the copy alone.
constexpr char kCopyDefaults[] = "HKCU\\Software\\Wine\\AppDefaults\\TamoPicturesSetup (1).exe";

// The system libraries the dialog, its reader and /S load that are not known ones (and the
// late-loaded ones among the known), and those Wine's own libraries load late by bare name
// (the theming's msimg32, ole32 and what it needs), whose search reaches the program's folder
// whatever the program restricted: the program loads them from the system folder first. Not
// advapi32 and sechost, loaded with the executable before any of its code runs (known ones on
// Windows).
const char* const kPlanted[] = {"version", "uxtheme", "dwmapi", "imm32", "oleacc", "oleaut32", "comctl32",
                                "msimg32", "ole32", "combase", "rpcrt4"};

std::string Folder() { return kDownloads; }

}  // namespace

PlantedLibraries::PlantedLibraries(Preference preference) {
    files::RemoveTree(Folder());
    if (!files::MakeFolders(Folder())) {
        fault_ = "could not make " + Folder();
        return;
    }
    if (!CopyFileW(SetupExe().c_str(), Setup().c_str(), FALSE)) fault_ = "could not copy the program";
    const std::wstring marker = BuildFolder() + L"\\planted_dll.dll";
    const std::string overrides = std::string(kCopyDefaults) + "\\DllOverrides";
    for (const char* name : kPlanted) {
        const std::wstring planted = W(Folder() + "\\" + name + ".dll");
        if (!CopyFileW(marker.c_str(), planted.c_str(), FALSE)) fault_ = "could not plant " + Utf8(planted);
        if (preference == Preference::NativeFirst && !reg::SetString(overrides, name, "native,builtin")) {
            fault_ = "could not set " + overrides;
        }
    }
}

PlantedLibraries::~PlantedLibraries() {
    files::RemoveTree(Folder());
    reg::DeleteTree(kCopyDefaults);
}

std::wstring PlantedLibraries::Setup() const { return W(Folder() + "\\" + kCopy); }

std::vector<std::string> PlantedLibraries::Loaded() const {
    std::vector<std::string> loaded;
    for (const char* name : kPlanted) {
        if (files::Exists(Folder() + "\\" + name + ".dll.loaded")) loaded.push_back(std::string(name) + ".dll");
    }
    return loaded;
}
