#include "win32/Unattended.h"

#include "app/ExitCode.h"
#include "app/Usage.h"
#include "app/UnattendedInstall.h"
#include "win32/Console.h"
#include <string>

#include "core/Utf8.h"
#include "install/PicturesFolderFile.h"
#include "probe/Discovery.h"
#include "probe/ReadOperations.h"
#include "win32/FilesWin.h"

namespace {

// Whether path, in any spelling, is one of the files the run writes into the pictures folder:
// a log there would take the file's place.
bool IsInstalledFile(const std::u16string& path, Registry& registry) {
    std::string folder;
    if (!ReadRegistryFolder(registry, kCommonFilesKeyPath, "Pictures", folder)) return false;
    const std::wstring log = ComparablePath(path);
    const std::size_t slash = log.find_last_of(L'\\');
    if (slash == std::wstring::npos) return false;
    for (const std::string& name : InstalledFileNames()) {
        std::wstring upper;
        for (char c : name.substr(name.find_first_not_of('\\'))) upper += static_cast<wchar_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        if (upper != log.substr(slash + 1)) continue;
        std::wstring place = ComparablePath(Utf8ToUtf16(folder));
        while (place.size() > 3 && place.back() == L'\\') place.pop_back();
        return place == log.substr(0, slash);
    }
    return false;
}

int Finish(ExitCode code, const RunTally& tally, const std::string& detail = {}) {
    PrintToConsole(ConsoleLine(code, tally, detail));
    return static_cast<int>(code);
}

}  // namespace

int RefuseCommandLine(const CommandLine& line) {
    PrintToConsole(RefusalText(line));
    return static_cast<int>(ExitCode::BadCommandLine);
}

bool OpenRequestedLog(const CommandLine& line, LogFileWin& log, Services& services) {
    const std::u16string path = line.logInTemp ? LogFileWin::TempFolderPath() : line.logPath;
    if (IsInstalledFile(path, services.registry)) {
        Finish(ExitCode::LogNotCreated, RunTally{}, Utf16ToUtf8(path) + " (it is one of the files the setup writes; left as it is)");
        return false;
    }
    Files& files = services.files;
    const std::uint32_t error = log.Create(path);
    if (error == 0) return true;
    const std::string reason = error == LogFileWin::kNotInstallLog
                                   ? " (it exists and is not a log of this program; left as it is)"
                                   : ErrorNote(error, files.DescribeError(error));
    Finish(ExitCode::LogNotCreated, RunTally{}, Utf16ToUtf8(path) + reason);
    return false;
}

int RunUnattended(SetupStateRecord& state, Services& services, LogSink& log, const ProgramPlaces& places) {
    return Finish(RunUnattendedInstall(state, services, log, &places), state.run);
}

int RefuseWithoutWindow(unsigned long error, const RunTally& tally, LogSink& log, Files& files) {
    log.WriteLine(DialogLogHeaderLine());
    log.WriteLine(OutcomeLine(ExitCode::NoWindow, tally));
    const std::uint32_t code = static_cast<std::uint32_t>(error);
    return Finish(ExitCode::NoWindow, tally, "error " + std::to_string(code) + ": " + files.DescribeError(code));
}

void PrintOutcome(ExitCode code, const RunTally& tally) { Finish(code, tally); }
