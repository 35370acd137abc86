/*
 * Starts a process, follows it to its end and collects what it printed. The constructor quotes the
 * command line, prepares a temporary file or a pipe for the output and creates the process; when
 * that fails the start error is set, and WaitExit and Kill return at once. WaitExit polls for the
 * end and drains the pipe into the buffer that Printed completes. WaitForProcess instead finds a
 * process that something else started.
 */
#include "tests/wine/e2e/lib/Program.h"

#include <tlhelp32.h>

#include <algorithm>

#include "tests/wine/e2e/lib/Text.h"

namespace {

// Quotes only an argument that is empty or holds a space, tab or quote. Without quotes an empty
// one would vanish from the line.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes matter only before a quote, so they are held back until the next character
        // is known. One backslash and a quote come out as three backslashes and a quote; before a
        // letter their number stays.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    // The closing quote comes next, so trailing backslashes are doubled to keep them from escaping
    // it.
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

std::wstring TempFileName() {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    wchar_t name[MAX_PATH] = {};
    // The 0 makes the system pick a unique name and create the file, which reserves the name until
    // the destructor deletes it.
    GetTempFileNameW(folder, L"e2e", 0, name);
    return name;
}

SECURITY_ATTRIBUTES Inheritable() {
    SECURITY_ATTRIBUTES attributes = {};
    attributes.nLength = sizeof attributes;
    attributes.bInheritHandle = TRUE;
    return attributes;
}

}  // namespace

std::wstring CommandLineOf(const std::wstring& exe, const std::vector<std::wstring>& arguments) {
    std::wstring line;
    AppendQuoted(line, exe);
    for (const std::wstring& argument : arguments) {
        line += L' ';
        AppendQuoted(line, argument);
    }
    return line;
}

Program::Program(const std::wstring& exe, const std::vector<std::wstring>& arguments, Output output,
                 const std::wstring& folder)
    : output_(output) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    SECURITY_ATTRIBUTES inheritable = Inheritable();
    // Lives only until the constructor returns. If this side kept a write end, Printed would wait
    // forever for the end of the pipe.
    FileHandle childOut;
    if (output == Output::File) {
        outputFile_ = TempFileName();
        childOut = FileHandle(CreateFileW(outputFile_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    } else if (output == Output::Pipe) {
        HANDLE read = nullptr, write = nullptr;
        if (CreatePipe(&read, &write, &inheritable, 0)) {
            pipeRead_ = FileHandle(read);
            childOut = FileHandle(write);
            // Both ends were created inheritable, but the read end must stay on this side.
            SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
        }
    }
    if (childOut.Valid()) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = childOut.Get();
        startup.hStdError = childOut.Get();
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    }
    PROCESS_INFORMATION info = {};
    // Under load Wine may fail a start with an internal error (1359) before the program ran at
    // all: such a start alone is tried again, three times at most.
    DWORD error = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // CreateProcessW may write into the line it is given, so each attempt gets a new one.
        std::wstring line = CommandLineOf(exe, arguments);
        if (CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, childOut.Valid(), 0, nullptr,
                           folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
            error = 0;
            break;
        }
        error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR) break;
    }
    if (error != 0) {
        startError_ = "could not start " + Utf8(exe) + ": error " + std::to_string(error);
        return;
    }
    CloseHandle(info.hThread);
    process_ = FileHandle(info.hProcess);
    id_ = info.dwProcessId;
}

Program::~Program() {
    // The program is ended first: its output file was opened without delete sharing and cannot be
    // deleted while the program holds it.
    if (Running()) Kill();
    if (!outputFile_.empty()) DeleteFileW(outputFile_.c_str());
}

bool Program::Running() const { return Started() && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT; }

std::optional<DWORD> Program::WaitExit(double seconds) {
    if (!Started()) return std::nullopt;
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    // A pipe is drained meanwhile: a program blocked on a full pipe would never end.
    for (;;) {
        if (pipeRead_.Valid()) {
            DWORD available = 0;
            // Peeking first keeps ReadFile from blocking on an empty pipe, which would defeat the
            // deadline.
            while (PeekNamedPipe(pipeRead_.Get(), nullptr, 0, nullptr, &available, nullptr) && available > 0) {
                char buffer[4096];
                DWORD got = 0;
                if (!ReadFile(pipeRead_.Get(), buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr)) break;
                piped_.append(buffer, got);
            }
        }
        // This wait is also the pause between rounds, so even WaitExit(0) drains once and may take
        // 20 ms.
        if (WaitForSingleObject(process_.Get(), 20) == WAIT_OBJECT_0) break;
        if (GetTickCount64() >= deadline) return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.Get(), &code);
    return code;
}

void Program::Kill() {
    if (!Started()) return;
    TerminateProcess(process_.Get(), 255);
    // Termination completes after the call returns, so wait for it, but no longer than 5 s.
    WaitForSingleObject(process_.Get(), 5000);
}

std::string Program::Printed() {
    std::string text;
    if (output_ == Output::File) {
        text = ReadWholeFile(outputFile_).value_or("");
    } else if (output_ == Output::Pipe) {
        // Takes what is there; the loop below then reads until the write end closes, which blocks
        // while the program lives. The bytes stay in piped_, so a second call returns the same
        // text.
        WaitExit(0);
        char buffer[4096];
        DWORD got = 0;
        while (pipeRead_.Valid() && ReadFile(pipeRead_.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
            piped_.append(buffer, got);
        }
        text = piped_;
    }
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

std::wstring BuildFolder() {
    const std::wstring set = Environment(L"E2E_BUILD_DIR");
    if (!set.empty()) return set;
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/"));
}

std::wstring SetupExe() { return BuildFolder() + L"\\TamoPicturesSetup.exe"; }

FileHandle WaitForProcess(const wchar_t* exe) {
    for (int tries = 0; tries < 1000; ++tries) {
        // A snapshot does not change once taken, so each of the 1000 rounds, 10 ms apart, takes a
        // new one.
        const FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
            if (_wcsicmp(entry.szExeFile, exe) != 0) continue;
            FileHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
            // An ended one may still be listed.
            if (process.Get() && WaitForSingleObject(process.Get(), 0) == WAIT_TIMEOUT) return process;
        }
        Sleep(10);
    }
    return FileHandle();
}
