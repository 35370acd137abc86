// Runs the start probe over the real registry, files and disk and prints what it concluded,
// one key=value line each, texts in UTF-8.
//   probe_report                     the start probe
//   probe_report value KEY NAME      one registry read
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/StartSequence.h"
#include "win32/DiskWin.h"
#include "win32/FilesWin.h"
#include "win32/RegistryWin.h"
#include "win32/Wide.h"
#include "tests/wine/tools/HexText.h"
#include "probe/Discovery.h"
#include "probe/ReadOperations.h"
#include "probe/SpaceText.h"

namespace {

// Services has to be given a Resources, so this one answers every id with an empty view or an
// empty string.
class NoResources : public Resources {
public:
    ByteView Bitmap(int) override { return {}; }
    std::string String(int) override { return {}; }
};

// Lets RunStartProbe make its calls for a surface and brushes without anything being created.
class NoStartResources : public StartResources {
public:
    void MakeSurface() override {}
    void CreateBrushes() override {}
};

// Output stops at the first NUL in the text, so values that may hold raw bytes go through Hex
// first.
void Print(const char* key, const std::string& utf8) { std::printf("%s=%s\n", key, utf8.c_str()); }
// Flags, counts and indexes all convert to this overload; a bool prints as 1 or 0.
void Print(const char* key, long long number) { std::printf("%s=%lld\n", key, number); }

// Returns 0 whatever the probe concludes: a caller has to read the printed lines, not the exit
// code.
int ReportStartProbe() {
    RegistryWin registry;
    FilesWin files;
    DiskWin disk;
    NoResources resources;
    Services services{registry, files, disk, resources};
    NoStartResources startResources;
    SetupStateRecord state;
    // Has to run before the prints below, which read what it left in state.
    const bool normal = RunStartProbe(state, services, startResources);

    Print("normalLayout", normal);
    Print("gameKeyCount", state.gameKeyCount);
    std::string stored;
    // Joins only the first gameKeyCount names, with a bar between them: two names A and B give
    // A|B, and a count of 0 gives an empty value.
    for (std::size_t i = 0; i < state.gameKeyCount; ++i) stored += (i ? "|" : "") + state.gameKeyNames[i];
    Print("gameKeyNames", stored);
    Print("gameKeyName", state.gameKeyName.str());
    Print("gameKeyPath", state.gameKeyPath);
    Print("exeName", state.exeName.str());
    Print("picturesFolder", state.picturesFolder);
    Print("gameFolder", state.gameFolder);
    Print("pathBuffer", state.pathBuffer);
    Print("picturesFolderFound", state.picturesFolderFound);
    Print("gameFolderFound", state.gameFolderFound);
    Print("exeFound", state.exeFound);
    Print("fileHead", Hex(state.fileHead));
    Print("langValue", Hex(state.langValue));
    Print("languageIndex", state.languageIndex);
    Print("spaceText", state.spaceText);
    long long loaded = 0;
    // Counts the entries that are not empty, not the size of the list.
    for (const std::string& text : state.texts) loaded += text.empty() ? 0 : 1;
    Print("textsLoaded", loaded);
    Print("title", state.Text(TextId::TitleText));
    Print("requiredLine", RequiredSpaceLine(state));
    Print("availableLine", AvailableSpaceLine(state));
    return 0;
}

// A failed read also exits with 0; the read line tells it apart from a value that is present but
// empty.
int ReportValue(const wchar_t* keyPath, const wchar_t* valueName) {
    RegistryWin registry;
    std::string data;
    // The strings Narrow returns live until this statement ends, so both pointers stay valid
    // throughout the call.
    const bool read = ReadRegistryString(registry, Narrow(keyPath).c_str(), Narrow(valueName).c_str(), data);
    Print("read", read);
    Print("length", static_cast<long long>(data.size()));
    Print("hex", Hex(data));
    Print("text", data);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // The program's own name counts in argc, so 4 means value, KEY and NAME. With any other number
    // of arguments, value falls through to the usage text and exit code 2.
    if (argc == 4 && std::wstring(argv[1]) == L"value") return ReportValue(argv[2], argv[3]);
    if (argc != 1) {
        std::fprintf(stderr, "usage: probe_report [value KEY NAME]\n");
        return 2;
    }
    return ReportStartProbe();
}
