// The unattended install and the exit codes: every code of the table, the log of a full run and
// of a run with a read-only picture file, the line printed to the caller, the installer
// switches (/VERYSILENT and the launchers' set, a bare /LOG, /SILENT), a /LOG= on a file that is
// not our log, the usage box, and that a start without arguments is still the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cstring>
#include <regex>

#include <windows.h>
#include <tlhelp32.h>

#include "install/PicturesFolderFile.h"
#include "tests/wine/e2e/lib/DialogChecks.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/Oracle.h"
#include "tests/wine/e2e/lib/PlantedLibraries.h"
#include "tests/wine/e2e/lib/Program.h"
#include "tests/wine/e2e/lib/Text.h"
#include "win32/GdiObjects.h"
#include "win32/Handles.h"

namespace {

constexpr char kLogs[] = "C:\\logs";
constexpr char kPrintedHead[] = "Tamo pictures setup: ";
constexpr char kAllWritten[] = "all 88 files written (exit code 0)";
constexpr char kNoGame[] = "no complete game installation found (exit code 1)";
constexpr double kSilentWait = 30;

struct Outcome {
    DWORD code = 0;
    std::string printed;  // CRs removed, the last line break too
};

// The log's lines of a whole run's files, in the order of the run.
std::vector<std::string> WrittenLines(const std::string& folder) {
    std::vector<std::string> lines;
    const std::vector<PlanFile> plan = PlanFiles();
    for (std::size_t i = 0; i < plan.size(); ++i) {
        lines.push_back("written: " + folder + "\\" + plan[i].name);
        if (i % 21 == 20) lines.push_back("written: " + folder + "\\" + ListFileName(static_cast<int>(i / 21)));
    }
    return lines;
}

// What a whole run logs after its files: the program's copy and the entry.
std::vector<std::string> RegisteredLines() {
    return {"program copy: " + ProgramCopyFolderHere() + "\\TamoPicturesSetup.exe", "registered: " + ProductKey()};
}

std::vector<std::string> FoundLines(const GameWorld& w, const std::string& header = "unattended install") {
    return {"Tamo pictures setup, " + header,
            "game key: " + w.gameKey.substr(std::string(kMakerKey).size() + 1),
            "pictures folder: " + w.pictures,
            "game folder: " + w.gameFolder,
            "executable: " + w.gameFolder + "\\Tamo.exe",
            "free space: <figure> Kb",
            "language: English"};
}

// The log without CRs, its free-space figure replaced (it is the host's disk).
std::vector<std::string> LogLines(const std::string& path) {
    std::string text = files::Read(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    std::vector<std::string> lines = SplitLines(text);
    for (std::string& line : lines) line = std::regex_replace(line, std::regex("^free space: [0-9]+ Kb$"), "free space: <figure> Kb");
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// UTF-8 text without a byte-order mark, every line ended by CR LF.
void ExpectLogForm(const std::string& path) {
    const std::string log = files::Read(path);
    EXPECT_TRUE(StartsWith(log, "Tamo")) << path << " does not begin with its header";
    std::size_t lines = 0, crlf = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i] != '\n') continue;
        ++lines;
        crlf += i > 0 && log[i - 1] == '\r';
    }
    EXPECT_TRUE(lines > 0 && lines == crlf) << path << " has lines without CR LF";
    EXPECT_EQ(Utf8(W(log)), log) << path << " is not UTF-8";
}

std::size_t FileCount(const std::string& folder) { return files::Names(folder).size(); }

class Silent : public CaseWithEvidence<> {
protected:
    void SetUp() override {
        world = BuildWorld("");
        ASSERT_TRUE(world.faults.empty()) << world.faults.front();
        files::RemoveTree(kLogs);
        ASSERT_TRUE(files::MakeFolders(kLogs));
    }
    void TearDown() override {
        CaseWithEvidence::TearDown();
        ResetWorld();
        files::RemoveTree(kLogs);
    }

    // One unattended run, bounded: a box waiting for a click would hang it.
    Outcome Run(const std::vector<std::wstring>& arguments, Output output = Output::File, const std::wstring& folder = {}) {
        Program program(SetupExe(), arguments, output, folder);
        if (!program.Started()) throw CaseEnd(program.StartError());
        Outcome outcome;
        const std::optional<DWORD> code = program.WaitExit(kSilentWait);
        if (!code) throw CaseEnd("the run did not end within " + std::to_string(int(kSilentWait)) + " s");
        outcome.code = *code;
        outcome.printed = program.Printed();
        if (EndsWith(outcome.printed, "\n")) outcome.printed.pop_back();
        evidence.Keep("printed", outcome.printed);
        return outcome;
    }
    void ExpectPrinted(const Outcome& o, const std::string& line) { EXPECT_EQ(o.printed, kPrintedHead + line); }
    // One line that begins and ends so.
    void ExpectPrintedAround(const Outcome& o, const std::string& head, const std::string& tail) {
        EXPECT_TRUE(o.printed.find('\n') == std::string::npos && StartsWith(o.printed, kPrintedHead + head) &&
                    EndsWith(o.printed, tail))
            << "printed '" << o.printed << "', want one line '" << kPrintedHead << head << "..." << tail << "'";
    }
    void EmptyPictures() {
        for (const std::string& name : files::Names(world.pictures)) files::RemoveTree(world.pictures + "\\" + name);
    }
    // The dialog of a windowed start, waited for (less when the program ends).
    HWND Dialog(Program& program, const std::string& caption) {
        if (!program.Started()) throw CaseEnd(program.StartError());
        return WaitDialog(caption, kWindowWait, &program);
    }
    DWORD ExitCode(Program& program) {
        const std::optional<DWORD> code = program.WaitExit(kWindowWait);
        if (!code) throw CaseEnd("the program did not end");
        return *code;
    }

    GameWorld world;
};

TEST_F(Silent, FullRunWithItsLog) {
    const Outcome o = Run({L"/S", L"/LOG=C:\\logs\\full.log"});
    EXPECT_EQ(o.code, 0u);
    ExpectPrinted(o, kAllWritten);
    ExpectPicturesInstalled(world.pictures);
    std::vector<std::string> want = FoundLines(world);
    for (const std::string& line : WrittenLines(world.pictures)) want.push_back(line);
    for (const std::string& line : RegisteredLines()) want.push_back(line);
    want.push_back(std::string("outcome: ") + kAllWritten);
    EXPECT_EQ(Joined(LogLines("C:\\logs\\full.log")), Joined(want));
    ExpectLogForm("C:\\logs\\full.log");
}

// A registry value as text: a string's, or a number's decimal digits; empty when missing.
std::string EntryValue(const std::string& name) {
    const std::wstring key = W(ProductKey().substr(5));
    wchar_t text[2048] = {};
    DWORD size = sizeof text;
    DWORD type = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), W(name).c_str(), RRF_RT_REG_SZ | RRF_RT_REG_DWORD, &type, text, &size) != ERROR_SUCCESS) {
        return {};
    }
    if (type == REG_DWORD) {
        DWORD number = 0;
        std::memcpy(&number, text, sizeof number);
        return std::to_string(number);
    }
    return Utf8(text);
}

// The uninstall's own temporary copies left in the temporary folder.
std::vector<std::string> RemoverCopies() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::vector<std::string> found;
    for (const std::string& name : files::Names(Utf8(temp))) {
        if (StartsWith(name, "~tamo-")) found.push_back(name);
    }
    return found;
}

// True while a process of the uninstall's temporary copy runs.
bool RemoverRunning() {
    const FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
        if (_wcsnicmp(entry.szExeFile, L"~tamo-", 6) == 0) return true;
    }
    return false;
}

// As the Apps settings and a package manager do: the entry's quiet command exactly as stored,
// from a batch file through cmd. Over an older version's entry one entry is kept, updated; after
// the uninstall nothing of the program's is left: files, entry, copy, its temporary remover.
TEST_F(Silent, RegisteredAndTheStoredQuietCommandRemovesEverything) {
    const std::string uninstallList = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    const std::string programs = ProgramCopyFolderHere().substr(0, ProgramCopyFolderHere().find_last_of('\\'));
    // Windows always has the list's key; a fresh Wine prefix has none until something registers.
    ASSERT_TRUE(reg::CreateKey(uninstallList));
    const std::string before = reg::Listing(uninstallList) + files::Listing(programs) + WorldState();
    ASSERT_TRUE(reg::SetString(ProductKey(), "DisplayVersion", "8.0") && reg::SetString(ProductKey(), "UninstallString", "old"));
    ASSERT_TRUE(files::Write(world.pictures + "\\family.txt", "the family's"));
    const std::vector<std::string> tempBefore = RemoverCopies();
    EXPECT_EQ(Run({L"/S"}).code, 0u);

    const std::string copy = ProgramCopyFolderHere() + "\\TamoPicturesSetup.exe";
    EXPECT_EQ(files::Read(copy), files::Read(Utf8(SetupExe()))) << "the copy is the program whole";
    const std::string quoted = "\"" + copy + "\"";
    const std::pair<const char*, std::string> values[] = {
        {"DisplayName", "Tamo additional pictures"}, {"DisplayVersion", "9.0"}, {"Publisher", "Tolvaren"},
        {"URLInfoAbout", "http://www.tolvaren.example/"}, {"InstallLocation", world.pictures},
        {"EstimatedSize", "10775"}, {"DisplayIcon", quoted + ",0"}, {"NoModify", "1"}, {"NoRepair", "1"},
        {"UninstallString", quoted + " /UNINSTALL"},
        {"QuietUninstallString", quoted + " /UNINSTALL /VERYSILENT /SUPPRESSMSGBOXES"},
    };
    for (const auto& [name, want] : values) EXPECT_EQ(EntryValue(name), want) << name;
    EXPECT_TRUE(std::regex_match(EntryValue("InstallDate"), std::regex("20[0-9]{2}[01][0-9][0-3][0-9]"))) << EntryValue("InstallDate");
    const std::string listing = reg::Listing(ProductKey());
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '['), 1) << listing;
    EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 13) << "the older entry's key, its twelve values updated: " << listing;

    ASSERT_TRUE(files::Write("C:\\logs\\uninstall.bat", EntryValue("QuietUninstallString") + "\r\n"));
    // Started in the copy's folder, as a launcher may start it: no process may keep it.
    Program batch(L"C:\\windows\\system32\\cmd.exe", {L"/c", L"C:\\logs\\uninstall.bat"}, Output::File,
                  W(ProgramCopyFolderHere()));
    ASSERT_TRUE(batch.Started()) << batch.StartError();
    EXPECT_EQ(batch.WaitExit(kSilentWait), std::optional<DWORD>(0));
    EXPECT_TRUE(WaitUntil(kSilentWait, [&] {
        return !files::Exists(ProgramCopyFolderHere()) && RemoverCopies() == tempBefore && !RemoverRunning();
    }))
        << "left: the copy's folder " << files::Exists(ProgramCopyFolderHere()) << ", " << RemoverCopies().size() << " in the temporary folder";
    EXPECT_EQ(files::Names(world.pictures), std::vector<std::string>{"family.txt"}) << "the folder and the family's file stay";
    EXPECT_EQ(reg::Listing(ProductKey()), "no key " + ProductKey() + "\n");
    // The pictures folder's own time changed with its files; nothing else did.
    ASSERT_TRUE(files::RemoveTree(world.pictures + "\\family.txt"));
    auto withoutFolderTime = [&](std::string state) {
        const std::size_t at = state.find(world.pictures + " ");
        if (at != std::string::npos) state.erase(at, state.find('\n', at) - at);
        return state;
    };
    EXPECT_EQ(withoutFolderTime(reg::Listing(uninstallList) + files::Listing(programs) + WorldState()), withoutFolderTime(before));
}

// The control of a box that shows text; null when none does.
const ControlState* Showing(const DialogState& box, const std::string& text) {
    for (const ControlState& control : box.controls) {
        if (control.text == text) return &control;
    }
    return nullptr;
}

// From the dialog, for a Russian game: one question in its language, its buttons too, then the
// outcome with Exit, each captioned with the dialog's title; Cancel removes nothing and ends 5.
TEST_F(Silent, UninstallFromTheDialogAsksInTheGamesLanguage) {
    const std::string title = "Установка дополнительных картинок для игры";
    const std::string question = "Удалить дополнительные картинки для игры Тамо с этого компьютера?";
    ASSERT_TRUE(files::Write(world.gameFolder + "\\curlanguage.txt", "4"));
    EXPECT_EQ(Run({L"/S"}).code, 0u);
    const std::string copy = ProgramCopyFolderHere() + "\\TamoPicturesSetup.exe";
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Program program(W(copy), {L"/UNINSTALL"});
        HWND box = Dialog(program, title);
        ASSERT_TRUE(box) << "no question";
        const DialogState asked = ReadDialog(box);
        evidence.Keep(yes ? "question-yes" : "question-no", asked.Dump());
        EXPECT_EQ(asked.caption, title);
        ASSERT_NE(Showing(asked, question), nullptr) << asked.Dump();
        const ControlState* remove = Showing(asked, "Удалить");
        const ControlState* keep = Showing(asked, "Отмена");
        ASSERT_TRUE(remove && keep) << "the buttons are not in the game's language: " << asked.Dump();
        ASSERT_TRUE(Click(box, yes ? remove->id : keep->id));
        if (!yes) {
            EXPECT_EQ(ExitCode(program), 5u);
            EXPECT_EQ(FileCount(world.pictures), 88u);
            EXPECT_NE(reg::Listing(ProductKey()), "no key " + ProductKey() + "\n");
            continue;
        }
        ASSERT_TRUE(WaitGone(box, kWindowWait));
        HWND outcome = Dialog(program, title);
        ASSERT_TRUE(outcome) << "no outcome";
        const DialogState told = ReadDialog(outcome);
        evidence.Keep("outcome", told.Dump());
        EXPECT_NE(Showing(told, "Дополнительные картинки удалены."), nullptr) << told.Dump();
        const ControlState* exit = Showing(told, "Выход");
        ASSERT_TRUE(exit && exit->className == "Button") << "no Exit button: " << told.Dump();
        EXPECT_EQ(FileCount(world.pictures), 0u) << "removed before the outcome shows";
        ASSERT_TRUE(Click(outcome, exit->id));
        EXPECT_EQ(ExitCode(program), 0u);
        EXPECT_TRUE(WaitUntil(kSilentWait, [] { return !files::Exists(ProgramCopyFolderHere()) && !RemoverRunning(); }));
        EXPECT_EQ(reg::Listing(ProductKey()), "no key " + ProductKey() + "\n");
    }
}

// A file that is not this version's, or one another program holds, is kept and named, with exit
// code 2; a missing one is fine,
// and a second uninstall, with nothing of ours left, ends 0. The remover's switch given by hand
// removes nothing.
TEST_F(Silent, UninstallKeepsAChangedFile) {
    EXPECT_EQ(Run({L"/S"}).code, 0u);
    EXPECT_EQ(Run({L"/REMOVECOPY=4000000"}).code, 4u) << "a process the uninstall did not hand over";
    EXPECT_TRUE(files::Exists(ProgramCopyFolderHere() + "\\TamoPicturesSetup.exe"));
    ASSERT_TRUE(files::Write(world.pictures + "\\pi0849tamo", "changed by the user"));
    ASSERT_TRUE(files::RemoveTree(world.pictures + "\\pi0850tamo"));
    const std::string ours = files::Read(world.pictures + "\\pi0851tamo");
    std::optional<HeldFile> held(std::in_place, world.pictures + "\\pi0851tamo");  // as a running game holds it
    ASSERT_TRUE(held->Held()) << held->Error();
    const Outcome o = Run({L"/UNINSTALL", L"/S", L"/LOG=C:\\logs\\uninstall.log"});
    held.reset();
    EXPECT_EQ(o.code, 2u);
    ExpectPrinted(o, "2 files kept (exit code 2)");
    EXPECT_EQ(files::Names(world.pictures), (std::vector<std::string>{"pi0849tamo", "pi0851tamo"}));
    EXPECT_EQ(files::Read(world.pictures + "\\pi0849tamo"), "changed by the user");
    EXPECT_EQ(files::Read(world.pictures + "\\pi0851tamo"), ours) << "the held file is kept whole";
    const std::vector<std::string> lines = LogLines("C:\\logs\\uninstall.log");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "outcome: 2 of 88 files kept, the first " + world.pictures +
                                "\\pi0849tamo (its bytes are not those this version writes) (exit code 2)");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return StartsWith(line, "kept: " + world.pictures + "\\pi0851tamo (it could not be removed (error ");
    })) << Joined(lines);
    EXPECT_FALSE(files::Exists(ProgramCopyFolderHere())) << "the copy goes at once when another program uninstalls";
    EXPECT_EQ(reg::Listing(ProductKey()), "no key " + ProductKey() + "\n");
    ASSERT_TRUE(files::RemoveTree(world.pictures + "\\pi0849tamo"));
    EXPECT_EQ(Run({L"/UNINSTALL", L"/VERYSILENT"}).code, 0u) << "the held file, let go, is taken";
    EXPECT_EQ(FileCount(world.pictures), 0u);
    EXPECT_EQ(Run({L"/UNINSTALL", L"/VERYSILENT"}).code, 0u) << "a second time";
}

// Run from a downloads folder that holds libraries under system names, /S installs and loads
// none of them, native first or with Wine's own settings.
TEST_F(Silent, FromDownloadsLoadsNoPlantedLibrary) {
    for (const auto preference : {PlantedLibraries::Preference::NativeFirst, PlantedLibraries::Preference::WineDefaults}) {
        SCOPED_TRACE(preference == PlantedLibraries::Preference::NativeFirst ? "native first" : "Wine's defaults");
        EmptyPictures();
        PlantedLibraries planted(preference);
        ASSERT_EQ(planted.Fault(), "");
        Program program(planted.Setup(), {L"/S"}, Output::File);
        ASSERT_TRUE(program.Started()) << program.StartError();
        EXPECT_EQ(program.WaitExit(kSilentWait), std::optional<DWORD>(0));
        ExpectPicturesInstalled(world.pictures);
        EXPECT_EQ(planted.Loaded(), std::vector<std::string>{});
    }
}

// From the same folder, the boxes shown before or without the dialog load none either: the usage
// box and the uninstall's question, whose theming and input method load their libraries by bare
// name as the box shows.
TEST_F(Silent, FromDownloadsTheBoxesLoadNoPlantedLibrary) {
    EXPECT_EQ(Run({L"/S"}).code, 0u);
    struct Box {
        std::wstring argument;
        std::string closedWith;
        DWORD code;
    };
    for (const auto preference : {PlantedLibraries::Preference::NativeFirst, PlantedLibraries::Preference::WineDefaults}) {
        SCOPED_TRACE(preference == PlantedLibraries::Preference::NativeFirst ? "native first" : "Wine's defaults");
        PlantedLibraries planted(preference);
        ASSERT_EQ(planted.Fault(), "");
        for (const Box& b : {Box{L"/X", "OK", 4}, Box{L"/UNINSTALL", "Cancel", 5}}) {
            SCOPED_TRACE(Utf8(b.argument));
            Program program(planted.Setup(), {b.argument});
            HWND box = Dialog(program, kFixedTitle);
            ASSERT_TRUE(box) << "no box";
            const DialogState shown = ReadDialog(box);
            const ControlState* button = Showing(shown, b.closedWith);
            ASSERT_TRUE(button) << shown.Dump();
            ASSERT_TRUE(Click(box, button->id));
            EXPECT_EQ(ExitCode(program), b.code);
        }
        EXPECT_EQ(planted.Loaded(), std::vector<std::string>{});
    }
    EXPECT_EQ(FileCount(world.pictures), 88u) << "Cancel removed pictures";
}

// Switches in any case; without /LOG nothing but the pictures is written; a second run rewrites.
TEST_F(Silent, LowerCaseSwitchWritesNoLog) {
    Run({L"/S"});
    const Outcome o = Run({L"/verysilent"});
    EXPECT_EQ(o.code, 0u);
    ExpectPrinted(o, kAllWritten);
    EXPECT_EQ(FileCount(kLogs), 0u) << "a run without /LOG left a log";
}

// What launchers pass to other installers: the same run.
TEST_F(Silent, LauncherSet) {
    const Outcome o = Run({L"/VERYSILENT", L"/SUPPRESSMSGBOXES", L"/NORESTART", L"/SP-", L"/nocancel", L"/NOICONS"});
    EXPECT_EQ(o.code, 0u);
    ExpectPrinted(o, kAllWritten);
    EXPECT_EQ(FileCount(world.pictures), 88u);
}

// A bare /LOG: the user's temporary folder, under the program's name; a second run replaces it.
TEST_F(Silent, BareLog) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::string log = Utf8(temp) + "TamoPicturesSetup.log";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(Run({L"/S", L"/LOG"}).code, 0u);
        const std::vector<std::string> lines = LogLines(log);
        ASSERT_FALSE(lines.empty()) << "no log at " << log;
        EXPECT_EQ(lines.back(), std::string("outcome: ") + kAllWritten);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return StartsWith(l, "outcome: "); }), 1)
            << "the log was not replaced";
    }
}

// /LOG= naming a file that is not our log leaves it as it is; an empty file or our log is used.
TEST_F(Silent, NotOurLog) {
    const std::pair<const char*, std::string> others[] = {{"Tamo.exe", "MZ\x90\x00 stands in for the game\n"},
                                                          {"curlanguage.txt", "2"}};
    for (const auto& [name, content] : others) {
        SCOPED_TRACE(name);
        const std::string path = std::string(kLogs) + "\\" + name;
        ASSERT_TRUE(files::Write(path, content));
        const Outcome o = Run({L"/S", W("/LOG=" + path)});
        EXPECT_EQ(o.code, 6u);
        ExpectPrinted(o, "the log file could not be created: " + path +
                             " (it exists and is not a log of this program; left as it is) (exit code 6)");
        EXPECT_EQ(files::Read(path), content) << name << " was changed";
    }
    ASSERT_TRUE(files::Write("C:\\logs\\empty.log", ""));
    EXPECT_EQ(Run({L"/S", L"/LOG=C:\\logs\\empty.log"}).code, 0u);
    EXPECT_EQ(LogLines("C:\\logs\\empty.log").front(), "Tamo pictures setup, unattended install") << "the empty file got no log";
}

TEST_F(Silent, LineThroughAPipe) {
    const Outcome o = Run({L"/S"}, Output::Pipe);
    EXPECT_EQ(o.code, 0u);
    ExpectPrinted(o, kAllWritten);
}

// Started from a console without redirection, the line goes to that console.
TEST_F(Silent, LineToTheConsole) {
    FreeConsole();
    ASSERT_TRUE(AllocConsole()) << "no console of this program's own";
    std::string shown;
    {
        const Outcome o = Run({L"/S"}, Output::None);
        EXPECT_EQ(o.code, 0u);
        const FileHandle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                             nullptr, OPEN_EXISTING, 0, nullptr));
        CONSOLE_SCREEN_BUFFER_INFO info = {};
        if (console.Valid() && GetConsoleScreenBufferInfo(console.Get(), &info)) {
            std::wstring cells(static_cast<std::size_t>(info.dwSize.X) * (info.dwCursorPosition.Y + 1), L' ');
            DWORD read = 0;
            ReadConsoleOutputCharacterW(console.Get(), cells.data(), static_cast<DWORD>(cells.size()), {0, 0}, &read);
            shown = Utf8(cells.substr(0, read));
        }
    }
    FreeConsole();
    evidence.Keep("console", shown);
    EXPECT_NE(shown.find(std::string(kPrintedHead) + kAllWritten), std::string::npos) << "the console shows '" << shown << "'";
}

// Folders and names in any letters, and a log whose own path has such letters: the log names them
// as the system gave them.
TEST_F(Silent, NamesInAnyLetters) {
    world = BuildWorld("key=letters game=letters pictures=letters");
    ASSERT_TRUE(world.faults.empty());
    ASSERT_TRUE(files::MakeFolders(kLogs));
    const std::string log = "C:\\logs\\Журнал 日志 ü.log";
    const Outcome o = Run({L"/S", W("/LOG=" + log)});
    EXPECT_EQ(o.code, 0u);
    ExpectPrinted(o, kAllWritten);
    EXPECT_EQ(FileCount(world.pictures), 88u);
    std::vector<std::string> want = FoundLines(world);
    for (const std::string& line : WrittenLines(world.pictures)) want.push_back(line);
    for (const std::string& line : RegisteredLines()) want.push_back(line);
    want.push_back(std::string("outcome: ") + kAllWritten);
    EXPECT_EQ(Joined(LogLines(log)), Joined(want));
    ExpectLogForm(log);
}

// A pictures folder 300 characters deep (its picture paths pass the system's 259), its log as deep.
TEST_F(Silent, PicturesFolder300Deep) {
    const std::string part = "Bilder für Tamo 图片 " + std::string(60, 'd');
    const std::string deep = "C:\\Games\\" + part + "\\" + part + "\\" + part + "\\" + part;
    ASSERT_GT(W(deep).size(), 300u);
    ASSERT_TRUE(files::MakeFolders(deep));
    ASSERT_TRUE(reg::SetString(std::string(kMakerKey) + "\\CommonFiles", "Pictures", deep));
    const std::string logFolder = std::string(kLogs) + "\\" + part + "\\" + part + "\\" + part + "\\" + part;
    ASSERT_TRUE(files::MakeFolders(logFolder));
    EXPECT_EQ(Run({L"/S", W("/LOG=" + logFolder + "\\deep.log")}).code, 0u);
    EXPECT_EQ(FileCount(deep), 88u);
    std::vector<std::string> fileLines;
    for (const std::string& line : LogLines(logFolder + "\\deep.log"))
        if (std::regex_search(line, std::regex("^(written|skipped|failed): "))) fileLines.push_back(line);
    EXPECT_EQ(Joined(fileLines), Joined(WrittenLines(deep)));
}

// An empty or blank "Pictures" value is no folder: with the current drive C:, nothing lands in the
// drive's root or the current folder.
TEST_F(Silent, BlankPicturesValue) {
    for (const char* value : {"", "   "}) {
        SCOPED_TRACE(std::string("Pictures \"") + value + "\"");
        ASSERT_TRUE(reg::SetString(std::string(kMakerKey) + "\\CommonFiles", "Pictures", value));
        const std::vector<std::string> rootBefore = files::Names("C:");
        files::RemoveTree("C:\\logs\\blank.log");
        const Outcome o = Run({L"/S", L"/LOG=C:\\logs\\blank.log"}, Output::File, W(kLogs));
        EXPECT_EQ(o.code, 1u);
        ExpectPrinted(o, kNoGame);
        const std::vector<std::string> log = LogLines("C:\\logs\\blank.log");
        const std::string notFound =
            "pictures folder: not found (no \"Pictures\" value under Software\\Tolvaren\\CommonFiles that is text "
            "holding a full path)";
        EXPECT_NE(std::find(log.begin(), log.end(), notFound), log.end())
            << "the log does not say the pictures folder is not found";
        EXPECT_EQ(files::Names("C:"), rootBefore) << "files appeared in C:\\";
        for (const std::string& name : files::Names(kLogs)) EXPECT_EQ(name, "blank.log") << "written in the current folder";
    }
}

// 2: a picture file that cannot be replaced (protected); then 6: a log file that cannot be created
// stops the program before anything is installed.
TEST_F(Silent, ReadOnlyPictureAndLog) {
    if (!IsFrozen(kFrozenFiles[0]) || !IsFrozen(kFrozenFiles[1])) GTEST_SKIP() << "no read-only files here (chattr as root)";
    world = BuildWorld("readonly-picture");
    ASSERT_TRUE(world.faults.empty());
    ASSERT_TRUE(files::MakeFolders(kLogs));
    const Outcome o = Run({L"/S", L"/LOG=C:\\logs\\read-only.log"});
    EXPECT_EQ(o.code, 2u);
    const std::string head = "Files not written: 1 of 88. The first, pi0860tamo, could not be written: ";
    const std::string tail = " The file or the folder C:\\Frozen\\Pictures is read-only or protected: make sure you "
                             "may change them, then run the setup again. (exit code 2)";
    ExpectPrintedAround(o, head, tail);
    std::vector<std::string> want = FoundLines(world);
    for (std::string line : WrittenLines(world.pictures)) {
        if (EndsWith(line, "pi0860tamo")) line = "skipped: " + line.substr(9) + " (error 5: <reason>)";
        want.push_back(line);
    }
    want.push_back("outcome: " + head + "<reason>" + tail);
    std::vector<std::string> got = LogLines("C:\\logs\\read-only.log");
    for (std::string& line : got) {
        // The reason is the system's own text for error 5; it must be there, whatever its words.
        line = std::regex_replace(line, std::regex("(pi0860tamo \\(error 5: ).+\\)$"), "$1<reason>)");
        line = std::regex_replace(line, std::regex("(could not be written: ).+( The file or)"), "$1<reason>$2");
    }
    EXPECT_EQ(Joined(got), Joined(want));
    ExpectLogForm("C:\\logs\\read-only.log");

    const FrozenFile& frozenLog = kFrozenFiles[1];
    EmptyPictures();
    const Outcome six = Run({L"/S", W(std::string("/LOG=") + frozenLog.path)});
    EXPECT_EQ(six.code, 6u);
    EXPECT_EQ(files::Read(frozenLog.path), frozenLog.content) << "the read-only log file was changed";
    ExpectPrintedAround(six, std::string("the log file could not be created: ") + frozenLog.path + " (error 5: ",
                        ") (exit code 6)");
    EXPECT_EQ(FileCount(world.pictures), 1u) << "files were installed";
}

TEST_F(Silent, LogsThatCannotBeCreated) {
    for (const char* target : {"C:\\no such folder\\x.log", "C:\\logs", "NUL"}) {
        SCOPED_TRACE(target);
        const Outcome o = Run({L"/S", W(std::string("/LOG=") + target)});
        EXPECT_EQ(o.code, 6u);
        ExpectPrintedAround(o, std::string("the log file could not be created: ") + target + " (error ", "");
        EXPECT_EQ(FileCount(world.pictures), 0u) << "files were installed";
    }
}

// A log at the place of one of the run's files, in any spelling (case, separators, the short
// form of a picture already there, the device and Unix root forms, a name of the new files'
// form), is refused before anything is written: the file stays.
TEST_F(Silent, LogAtAFilesPlace) {
    EXPECT_EQ(Run({L"/S"}).code, 0u);
    const std::string picture = world.pictures + "\\pi0849tamo";
    wchar_t shortForm[MAX_PATH] = {};
    GetShortPathNameW(W(picture).c_str(), shortForm, MAX_PATH);
    std::string upper = world.pictures + "\\PI0850TAMO";
    std::string slashed = world.pictures + "/c0908.txt";
    std::string unixForm = "Z:" + files::UnixPath(world.pictures);
    for (char& c : unixForm) {
        if (c == '/') c = '\\';
    }
    for (const std::string& target : {picture, upper, slashed, world.pictures + "\\\\c0808.txt", Utf8(shortForm),
                                      "\\\\.\\" + picture, unixForm + "\\pi0849tamo", unixForm + "\\c0808.txt",
                                      world.pictures + "\\~tamo-new-c0808.txt"}) {
        SCOPED_TRACE(target);
        const std::string before = files::Listing(world.pictures);
        const Outcome o = Run({L"/S", W("/LOG=" + target)});
        EXPECT_EQ(o.code, 6u);
        ExpectPrinted(o, "the log file could not be created: " + target +
                             " (it is one of the files the setup writes; left as it is) (exit code 6)");
        EXPECT_EQ(files::Listing(world.pictures), before) << "the pictures folder changed";
    }
    EmptyPictures();
    for (const std::string& target : {picture, unixForm + "\\pi0849tamo"}) {
        const Outcome o = Run({L"/S", W("/LOG=" + target)});
        EXPECT_EQ(o.code, 6u) << "a picture not there yet: " << target;
        EXPECT_EQ(FileCount(world.pictures), 0u) << "the log or a file was written: " << target;
    }
    // The folder's value with a backslash after it names the same place.
    ASSERT_TRUE(reg::SetString(std::string(kMakerKey) + "\\CommonFiles", "Pictures", world.pictures + "\\"));
    const Outcome o = Run({L"/S", W("/LOG=" + picture)});
    EXPECT_EQ(o.code, 6u) << "a folder value ending in a backslash";
    EXPECT_EQ(FileCount(world.pictures), 0u) << "the log or a file was written";
}

// A pictures folder whose files' paths pass what the system can hold (a REG_EXPAND_SZ value can
// expand that far) is not usable: nothing is written anywhere, and the outcome says why.
TEST_F(Silent, PicturesPathPastTheSystemsLimit) {
    const std::string part(16378, 'a');
    ASSERT_TRUE(SetEnvironmentVariableW(L"TAMO_LONG", W(part).c_str()));
    ASSERT_TRUE(reg::SetString("Software\\Tolvaren\\CommonFiles", "Pictures", "C:\\%TAMO_LONG%\\%TAMO_LONG%",
                               REG_EXPAND_SZ));
    const std::vector<std::string> before = files::Names("C:\\");
    const Outcome o = Run({L"/S", L"/LOG=C:\\logs\\long.log"});
    SetEnvironmentVariableW(L"TAMO_LONG", nullptr);
    EXPECT_EQ(o.code, 2u);
    ExpectPrintedAround(o, "Setup failed: none of the 88 files could be written. pi0849tamo could not be written: ",
                        " The pictures folder's path is longer than the system can use, so nothing was written. "
                        "(exit code 2)");
    EXPECT_EQ(files::Names("C:\\"), before) << "files were written elsewhere";
    EXPECT_FALSE(files::Exists("C:\\" + part.substr(0, 6))) << "a wrapped path was written";
    const std::vector<std::string> lines = LogLines("C:\\logs\\long.log");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return StartsWith(l, "skipped: "); }), 88);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return StartsWith(l, "written: "); }), 0);
}

// Runs killed at a dozen places spread over the run, each just after a picture's bytes went out
// (the preload slows each picture write by 50 ms, the window before the file is put in place):
// after each, every one of the 88 names holds its old file or the new one whole, and nothing
// else is there but the new file being written. The next run leaves the clean install alone.
TEST_F(Silent, KilledRunsLeaveEachFileOldOrNew) {
    char preload[1024] = {};
    if (GetEnvironmentVariableA("E2E_SLOW_WRITES", preload, sizeof preload) == 0) {
        GTEST_SKIP() << "no slowing preload for this width";
    }
    const Oracle& oracle = Oracle::Get();
    ASSERT_TRUE(oracle.Ready());
    struct Named {
        std::string name, fresh;
    };
    std::vector<Named> run;  // the 88 names in the run's order with their new bytes
    const std::vector<PlanFile> plan = PlanFiles();
    for (std::size_t i = 0; i < plan.size(); ++i) {
        run.push_back({plan[i].name, oracle.PictureFile(plan[i].strip)});
        if ((i + 1) % 21 == 0) run.push_back({ListFileName(int(i / 21)), ListFileContent(int(i / 21))});
    }
    // Longer than any new file, so that a new file written over it would keep its tail.
    const std::string old(300000, 'o');
    for (const Named& file : run) ASSERT_TRUE(files::Write(world.pictures + "\\" + file.name, old));
    for (int kill = 0; kill < 12; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        // When the file before it is new, the program is in the write of run[target].
        const std::size_t target = 1 + std::size_t(kill) * 7;
        // Started from the Unix side: a Wine process takes its Unix environment from its parent.
        ASSERT_TRUE(shell::Run("LD_PRELOAD='" + std::string(preload) + "' /usr/lib/wine/wine64 '" +
                                  files::UnixPath(Utf8(SetupExe())) + "' /S >/dev/null 2>&1",
                              false));
        const FileHandle program = WaitForProcess(L"TamoPicturesSetup.exe");
        ASSERT_TRUE(program.Valid()) << "the preloaded run did not start";
        const std::string before = world.pictures + "\\" + run[target - 1].name;
        // By its size, not by opening it: an open file cannot be replaced.
        const auto isNew = [&] {
            WIN32_FILE_ATTRIBUTE_DATA data{};
            return GetFileAttributesExW(W(before).c_str(), GetFileExInfoStandard, &data) &&
                   data.nFileSizeLow == run[target - 1].fresh.size();
        };
        bool reached = false;
        for (const ULONGLONG end = GetTickCount64() + 30000; !reached && GetTickCount64() < end;) {
            reached = isNew();
            if (!reached && WaitForSingleObject(program.Get(), 1) == WAIT_OBJECT_0) break;
        }
        TerminateProcess(program.Get(), 255);
        WaitForSingleObject(program.Get(), 5000);
        EXPECT_TRUE(reached) << "the run ended before " << run[target - 1].name << " was new";
        std::string mixed;
        for (const Named& file : run) {
            const std::string content = files::Read(world.pictures + "\\" + file.name);
            if (content != old && content != file.fresh) mixed += " " + file.name;
        }
        EXPECT_EQ(mixed, "") << "files neither old nor new";
        int leftovers = 0;
        for (const std::string& name : files::Names(world.pictures)) {
            const bool ours = std::any_of(run.begin(), run.end(), [&](const Named& f) { return f.name == name; });
            const bool fresh = name.rfind(kNewFilePrefix, 0) == 0;
            EXPECT_TRUE(ours || fresh) << name << " is in the pictures folder";
            leftovers += fresh;
        }
        EXPECT_LE(leftovers, 1) << "more than the file being written was left";
    }
    const Outcome o = Run({L"/S"});
    EXPECT_EQ(o.code, 0u);
    ExpectPicturesInstalled(world.pictures);
}

// The names of the folder that are of the new files' form.
std::vector<std::string> NewFormNames(const std::string& folder) {
    std::vector<std::string> found;
    for (const std::string& name : files::Names(folder)) {
        if (StartsWith(name, kNewFilePrefix)) found.push_back(name);
    }
    return found;
}

// Runs started at the same moment into one folder: each waits for the one before, then finds
// the files in place and writes them whole again; every run ends 0 and nothing of theirs is left.
// With the preload (64-bit) each picture write is slowed, so the runs overlap for seconds.
TEST_F(Silent, RunsAtTheSameMomentEachEndZero) {
    char preload[1024] = {};
    const bool slowed = GetEnvironmentVariableA("E2E_SLOW_WRITES", preload, sizeof preload) > 0;
    struct Round {
        int runs;
        bool slow;
    };
    const Round rounds[] = {{2, false}, {2, false}, {2, false}, {8, false}, {8, false}, {8, false},
                            {2, true}, {2, true}};
    const std::string exe = files::UnixPath(Utf8(SetupExe()));
    int ended0 = 0, started = 0;
    for (std::size_t r = 0; r < std::size(rounds); ++r) {
        const Round& round = rounds[r];
        if (round.slow && !slowed) continue;
        SCOPED_TRACE("round " + std::to_string(r + 1) + ": " + std::to_string(round.runs) + " runs" +
                     (round.slow ? ", slowed" : ""));
        std::vector<std::optional<DWORD>> codes;
        if (!round.slow) {
            std::vector<std::unique_ptr<Program>> programs;
            for (int i = 0; i < round.runs; ++i) programs.push_back(std::make_unique<Program>(SetupExe(), std::vector<std::wstring>{L"/S"}));
            for (auto& program : programs) codes.push_back(program->WaitExit(90));
        } else {
            // Started from the Unix side, each writes its exit code to a file of its own.
            for (int i = 0; i < round.runs; ++i) {
                const std::string code = files::UnixPath(std::string(kLogs)) + "/code" + std::to_string(i);
                ASSERT_TRUE(shell::Run("LD_PRELOAD='" + std::string(preload) + "' /usr/lib/wine/wine64 '" + exe +
                                           "' /S >/dev/null 2>&1; echo $? > '" + code + ".part' && mv '" + code +
                                           ".part' '" + code + "'",
                                       false));
            }
            for (int i = 0; i < round.runs; ++i) {
                const std::string code = std::string(kLogs) + "\\code" + std::to_string(i);
                for (const ULONGLONG end = GetTickCount64() + 60000; !files::Exists(code) && GetTickCount64() < end;) Sleep(20);
                const std::string text = files::Read(code);
                codes.push_back(text.empty() ? std::nullopt : std::optional<DWORD>(std::stoul(text)));
                files::RemoveTree(code);
            }
        }
        for (const std::optional<DWORD>& code : codes) {
            ++started;
            ended0 += code == 0u;
            EXPECT_EQ(code, std::optional<DWORD>(0)) << "a run ended otherwise, or not in time";
        }
        ExpectPicturesInstalled(world.pictures);
        EXPECT_EQ(NewFormNames(world.pictures), std::vector<std::string>{}) << "a run's new file was left";
    }
    evidence.Keep("runs", std::to_string(ended0) + " of " + std::to_string(started) + " ended 0");
}

// Whatever waits at names of the new files' form, an earlier run's or a hostile user's, no file
// is blocked and nothing outside the folder changes: a link to a file outside, a dangling link, a
// folder with a file in it, a read-only file, a user's file.
TEST_F(Silent, NothingAtTheNewFilesNamesBlocksAPictureOrReachesOutside) {
    const std::string outside = "C:\\outside-the-folder";
    files::RemoveTree(outside);
    ASSERT_TRUE(files::MakeFolders(outside));
    ASSERT_TRUE(files::Write(outside + "\\target", "the user's own file"));
    const std::string folder = files::UnixPath(world.pictures), away = files::UnixPath(outside);
    const std::string at = world.pictures + "\\";
    ASSERT_TRUE(shell::Run("cd '" + folder + "' && ln -s '" + away + "/target' ~tamo-new-c0808.txt && "
                           "ln -s '" + away + "/none' ~tamo-new-pi0849tamo && mkdir ~tamo-new-pi0850tamo && "
                           "echo kept > ~tamo-new-pi0850tamo/inside && echo kept > ~tamo-new-pi0851tamo && "
                           "echo mine > ~tamo-new-pi0852tamo"));
    ASSERT_TRUE(SetFileAttributesW(W(at + "~tamo-new-pi0851tamo").c_str(), FILE_ATTRIBUTE_READONLY));
    const Outcome o = Run({L"/S"});
    EXPECT_EQ(o.code, 0u) << o.printed;
    EXPECT_EQ(files::Read(outside + "\\target"), "the user's own file");
    EXPECT_EQ(files::Read(at + "~tamo-new-pi0850tamo\\inside"), "kept\n");
    EXPECT_EQ(files::Read(at + "~tamo-new-pi0851tamo"), "kept\n");
    SetFileAttributesW(W(at + "~tamo-new-pi0851tamo").c_str(), FILE_ATTRIBUTE_NORMAL);
    shell::Run("rm -rf '" + folder + "'/~tamo-new-*");
    ExpectPicturesInstalled(world.pictures);
    files::RemoveTree(outside);
}

// 4: a bad command line under /S: no box, no log, nothing installed.
TEST_F(Silent, BadCommandLines) {
    const std::vector<std::vector<std::wstring>> lines = {
        {L"/S", L"/NOPE"}, {L"/NOPE", L"/s"}, {L"/S", L"/LOG="}, {L"/S", L"/LOG=C:\\logs\\a.log", L"/LOG=C:\\logs\\b.log"},
        {L"/SILENT", L"/NOPE"}};
    for (const auto& arguments : lines) {
        SCOPED_TRACE(Utf8(CommandLineOf(L"setup", arguments)));
        const Outcome o = Run(arguments);
        EXPECT_EQ(o.code, 4u);
        ExpectPrintedAround(o, "bad command line: ", " (exit code 4)");
    }
    // /? without a window prints the usage instead of a box.
    for (const auto& arguments : std::vector<std::vector<std::wstring>>{{L"/S", L"/?"}, {L"/VERYSILENT", L"/?"}}) {
        SCOPED_TRACE(Utf8(CommandLineOf(L"setup", arguments)));
        const Outcome o = Run(arguments);
        EXPECT_EQ(o.code, 4u);
        EXPECT_TRUE(StartsWith(o.printed, "Usage: TamoPicturesSetup")) << "printed '" << o.printed << "', want the usage";
    }
    EXPECT_EQ(FileCount(kLogs), 0u) << "a bad command line created a log";
    EXPECT_EQ(FileCount(world.pictures), 0u) << "a bad command line installed files";
}

// 3: a full disk stops the run; the file being written is not left behind. /SILENT on the same
// drive shows the error in the dialog, no box waits, and the dialog closes.
TEST_F(Silent, DiskFull) {
    if (SmallDrive().empty()) GTEST_SKIP() << "no small drive here (tmpfs as root)";
    world = BuildWorld("pictures=full-disk");
    ASSERT_TRUE(files::MakeFolders(kLogs));
    const Outcome o = Run({L"/S", L"/LOG=C:\\logs\\disk-full.log"});
    EXPECT_EQ(o.code, 3u);
    const std::vector<std::string> log = LogLines("C:\\logs\\disk-full.log");
    const long written = std::count_if(log.begin(), log.end(), [](const std::string& l) { return StartsWith(l, "written: "); });
    ASSERT_TRUE(written > 0 && written < 21) << written << " files written on a 1 MiB drive";
    EXPECT_EQ(FileCount(world.pictures), static_cast<std::size_t>(written)) << "files on the drive";
    // The next picture is the one that did not fit (fewer than 21 fit, so no list came between).
    const std::string next = PlanFiles()[written].name;
    ASSERT_GE(log.size(), 2u);
    const std::string failed = log[log.size() - 2];
    EXPECT_TRUE(StartsWith(failed, "failed: " + world.pictures + "\\" + next + " (error 112: ") && EndsWith(failed, ")"))
        << "the log's last file line is '" << failed << "'";
    const std::string head = "Setup stopped: " + next + " could not be written. ";
    const std::string tail = " Free some space on drive " + SmallDrive() + ", then run the setup again. " +
                             std::to_string(written) + " of 88 files written. (exit code 3)";
    EXPECT_TRUE(StartsWith(log.back(), "outcome: " + head) && EndsWith(log.back(), tail) &&
                log.back().size() > 9 + head.size() + tail.size())
        << "the log ends '" << log.back() << "'";
    ExpectPrintedAround(o, head, tail);

    EmptyPictures();
    Program silent(SetupExe(), {L"/SILENT"});
    Dialog(silent, kFixedTitle);
    EXPECT_EQ(ExitCode(silent), 3u);
}

// Without arguments it is still the dialog, and Cancel ends it with 5 having installed nothing.
TEST_F(Silent, NoArgumentsIsTheDialog) {
    Program program(SetupExe(), {});
    HWND dialog = Dialog(program, kFixedTitle);
    ASSERT_TRUE(dialog) << "no dialog appeared";
    const DialogState state = ReadDialog(dialog);
    evidence.Keep("no-arguments", state.Dump());
    EXPECT_EQ(state.caption, kFixedTitle);
    const ControlState* ok = state.Control(1);
    EXPECT_TRUE(ok && ok->className == "Button" && ok->visible && ok->enabled && ok->text == "OK") << "no OK button";
    ASSERT_TRUE(Click(dialog, 2));
    EXPECT_TRUE(WaitGone(dialog, kWindowWait)) << "Cancel did not close the dialog";
    EXPECT_EQ(ExitCode(program), 5u);
    EXPECT_EQ(FileCount(world.pictures), 0u) << "Cancel installed files";
}

// /SILENT: the dialog shows, installs without a click, shows the outcome and closes itself;
// with /LOG it keeps the same log under its own header.
TEST_F(Silent, SilentInstallsAndCloses) {
    Program program(SetupExe(), {L"/SILENT", L"/LOG=C:\\logs\\dialog.log"});
    Dialog(program, kFixedTitle);
    EXPECT_EQ(ExitCode(program), 0u);
    EXPECT_EQ(FileCount(world.pictures), 88u);
    std::vector<std::string> want = FoundLines(world, "install from the dialog");
    for (const std::string& line : WrittenLines(world.pictures)) want.push_back(line);
    for (const std::string& line : RegisteredLines()) want.push_back(line);
    want.push_back(std::string("outcome: ") + kAllWritten);
    EXPECT_EQ(Joined(LogLines("C:\\logs\\dialog.log")), Joined(want));
}

// 1: without the game key, the dialog (OK ends it), /SILENT and /S with its log.
TEST_F(Silent, NoGame) {
    ASSERT_TRUE(reg::DeleteTree(world.gameKey));
    {
        Program program(SetupExe(), {});
        HWND dialog = Dialog(program, kFixedTitle);
        ASSERT_TRUE(dialog && Click(dialog, 2)) << "the not-found dialog did not appear";
        EXPECT_EQ(ExitCode(program), 1u);
    }
    {
        Program program(SetupExe(), {L"/SILENT"});
        Dialog(program, kFixedTitle);
        EXPECT_EQ(ExitCode(program), 1u);
    }
    const Outcome o = Run({L"/S", L"/LOG=C:\\logs\\no-game.log"});
    EXPECT_EQ(o.code, 1u);
    ExpectPrinted(o, kNoGame);
    EXPECT_EQ(Joined(LogLines("C:\\logs\\no-game.log")),
              Joined({"Tamo pictures setup, unattended install", "game key: none found", std::string("outcome: ") + kNoGame}));
    EXPECT_EQ(FileCount(world.pictures), 0u) << "files were installed";
}

BOOL CALLBACK FindIconControl(HWND child, LPARAM found) {
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

// Which of the two system icons a box shows: its icon's pixels against each drawn on the same
// ground, the nearer one.
std::string BoxIcon(HWND box, Evidence& evidence) {
    HWND control = nullptr;
    EnumChildWindows(box, FindIconControl, reinterpret_cast<LPARAM>(&control));
    if (!control) return "no icon";
    // Cut from the box's capture: the static control draws in its parent's context.
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
    const Image shown = CaptureClient(box).Crop({place.left, place.top, place.right - place.left, place.bottom - place.top});
    if (shown.Empty()) return "no capture";
    evidence.Keep("icon", shown);
    const Rgb ground = shown.At(0, 0);
    const Area all{0, 0, shown.Width(), shown.Height()};
    std::string nearest = "neither";
    double best = 1;
    for (const auto& [name, id] : {std::pair{"information", IDI_INFORMATION}, std::pair{"warning", IDI_WARNING}}) {
        const Image drawn = Render(shown.Width(), shown.Height(), [&](HDC target, HDC) {
            const GdiBrush brush(CreateSolidBrush(RGB(ground.r, ground.g, ground.b)));
            RECT rect{0, 0, shown.Width(), shown.Height()};
            FillRect(target, &rect, brush.Handle());
            return DrawIconEx(target, 0, 0, LoadIconW(nullptr, id), 0, 0, 0, nullptr, DI_NORMAL) != FALSE;
        });
        const double error = RmsError(shown, all, drawn);
        if (error < best) {
            best = error;
            nearest = name;
        }
    }
    return nearest;
}

// 4 with a window: the usage box for /? and for an argument not understood; what was asked for
// is information, an argument not understood a warning.
TEST_F(Silent, UsageBox) {
    for (const std::wstring argument : {L"/?", L"/X"}) {
        SCOPED_TRACE(Utf8(argument));
        Program program(SetupExe(), {argument});
        HWND box = Dialog(program, kFixedTitle);
        ASSERT_TRUE(box) << "no usage box";
        const DialogState state = ReadDialog(box);
        evidence.Keep("usage", state.Dump());
        const std::string dump = state.Dump();
        EXPECT_NE(dump.find("Exit codes:"), std::string::npos) << "the box does not list the exit codes";
        if (argument == L"/?") {
            EXPECT_EQ(dump.find("Not understood"), std::string::npos) << "/? is reported as not understood";
        } else {
            EXPECT_NE(dump.find("Not understood: " + Escaped(Utf8(argument))), std::string::npos) << "the box does not name it";
        }
        EXPECT_EQ(BoxIcon(box, evidence), argument == L"/?" ? "information" : "warning");
        ASSERT_TRUE(Click(box, 1));
        EXPECT_TRUE(WaitGone(box, kWindowWait)) << "OK did not close the box";
        EXPECT_EQ(ExitCode(program), 4u);
    }
}

}  // namespace
