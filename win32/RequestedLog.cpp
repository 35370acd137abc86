/*
 * Opens the log file asked for on the command line, unless it would stand in for a file that the
 * setup itself writes. That check runs as a callback from the log's creation, with the file's open
 * handle, and compares file identities so that another spelling of the path makes no difference. A
 * refusal is printed to the console with its reason, and the caller gets false.
 */
#include "win32/RequestedLog.h"

#include "app/ExitCode.h"
#include "app/InstallLog.h"
#include "core/Utf8.h"
#include "install/PicturesFolderFile.h"
#include "win32/Console.h"
#include "win32/FileIdentity.h"
#include "win32/FilesWin.h"

namespace {

// File names compare in the system's own upper case (kernel32's, not user32's: /S loads no
// window library).
std::wstring Upper(const std::wstring& text) {
    std::wstring upper(text.size(), L'\0');
    // LCMapStringW fails on a length of 0, hence the early way out. When mapping fails the text
    // comes back unchanged, so names in equal case still match.
    if (text.empty() || LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, text.c_str(), static_cast<int>(text.size()),
                                     upper.data(), static_cast<int>(upper.size())) != static_cast<int>(text.size())) {
        return text;
    }
    return upper;
}

std::wstring Wide(const std::string& utf8) {
    const std::u16string text = Utf8ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

// The name the folder holds the file under, in its long form, whatever spelt the path.
std::wstring HeldName(const std::wstring& systemPath) {
    WIN32_FIND_DATAW found = {};
    // A path spelt with a short 8.3 name still yields the long name in cFileName.
    const HANDLE search = FindFirstFileExW(systemPath.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return {};
    FindClose(search);
    return found.cFileName;
}

bool IsRunsName(const std::wstring& name) {
    const std::wstring upper = Upper(name);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (upper.rfind(Upper(Wide(kNewFilePrefix)), 0) == 0) return true;
    for (const std::string& file : InstalledFileNames()) {
        // Leading backslashes are cut off, as the name compared with has no folder part.
        if (upper == Upper(Wide(file.substr(file.find_first_not_of('\\'))))) return true;
    }
    return false;
}

void Refuse(const std::u16string& path, const std::string& reason) {
    PrintToConsole(ConsoleLine(ExitCode::LogNotCreated, RunTally{}, Utf16ToUtf8(path) + reason));
}

}  // namespace

bool TakesARunsPlace(HANDLE file, const std::wstring& systemPath, const ProbeFindings& found) {
    if (!found.picturesFolderFound) return false;
    const std::string folder = found.picturesFolder;
    const std::optional<FileIdentity> place = IdentityOf(SystemFilePath(Utf8ToUtf16(folder)));
    const std::optional<FileIdentity> log = IdentityOf(file);
    if (!place || !log) return false;
    const std::size_t slash = systemPath.find_last_of(L'\\');
    // The slash stays on the folder: "C:\" is the root, while "C:" would mean the drive's current
    // folder. An identity that cannot be read is empty and never equals place, which is known to
    // be set here.
    if (slash != std::wstring::npos && IdentityOf(systemPath.substr(0, slash + 1)) == place) {
        return IsRunsName(HeldName(systemPath));
    }
    // Elsewhere, a hard link of one of the folder's files.
    for (const std::string& name : InstalledFileNames()) {
        // Hard links share one identity, so a link under another name or in another folder is
        // found. An installed file that does not exist has no identity and matches nothing.
        if (IdentityOf(SystemFilePath(Utf8ToUtf16(PicturesFolderPath(found, name.c_str())))) == log) return true;
    }
    return false;
}

bool OpenRequestedLog(const CommandLine& line, LogFileWin& log, const ProbeFindings& found, Files& files) {
    const std::u16string path = line.logInTemp ? LogFileWin::TempFolderPath() : line.logPath;
    const std::uint32_t error = log.Create(path, [&found](HANDLE file, const std::wstring& systemPath) {
        return TakesARunsPlace(file, systemPath, found);
    });
    if (error == 0) return true;
    // kRunsFile and kNotInstallLog are the log's own results; other nonzero values are treated as
    // system errors and described as such.
    if (error == LogFileWin::kRunsFile) {
        Refuse(path, " (it is one of the files the setup writes; left as it is)");
    } else if (error == LogFileWin::kNotInstallLog) {
        Refuse(path, " (it exists and is not a log of this program; left as it is)");
    } else {
        Refuse(path, ErrorNote(error, files.DescribeError(error)));
    }
    return false;
}
