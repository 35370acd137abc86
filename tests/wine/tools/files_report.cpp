// Runs the real files and disk seams once and prints the outcome as key=value lines.
//   files_report create PATH SIZE    a new or emptied file, SIZE bytes of 'w' in one write
//   files_report rewrite PATH TEXT   an existing file written from its first byte
//   files_report head PATH COUNT     the first COUNT bytes, in hex
//   files_report remove PATH
//   files_report describe CODE       the system's text for an error code, in UTF-8
//   files_report disk PATH           drive type, drive mask, free bytes and the space figure
//   files_report hold-new PATH READYFILE STOPFILE
//   files_report hold-existing PATH READYFILE STOPFILE
//                                    the file opened for writing as the installer opens it
//                                    (new or existing), held until STOPFILE appears (a minute
//                                    at most); READYFILE is made once it is open
//   files_report open-read PATH      a read open sharing everything, as any reader may try
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "win32/DiskWin.h"
#include "win32/FilesWin.h"
#include "win32/Handles.h"
#include "win32/Wide.h"
#include "tests/wine/tools/HexText.h"
#include "probe/SpaceText.h"

namespace {

void PrintCode(const char* key, unsigned long long code) { std::printf("%s=%llu\n", key, code); }

int Write(const OpenedFile& opened, const std::string& bytes) {
    PrintCode("open", opened.error);
    if (!opened.file) return 0;
    PrintCode("write", opened.file->Write(bytes.data(), bytes.size()));
    PrintCode("close", opened.file->Close());
    return 0;
}

int Hold(const OpenedFile& opened, const wchar_t* readyFile, const wchar_t* stopFile) {
    PrintCode("open", opened.error);
    if (!opened.file) return 1;
    const FileHandle ready(CreateFileW(readyFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                       nullptr));
    for (int tick = 0; tick < 1200 && GetFileAttributesW(stopFile) == INVALID_FILE_ATTRIBUTES; ++tick) Sleep(50);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: files_report create|rewrite|head|remove|describe|disk|hold-new|hold-existing|open-read ...\n");
        return 2;
    }
    const std::wstring command = argv[1];
    const std::string path = Narrow(argv[2]);
    const std::string extra = argc > 3 ? Narrow(argv[3]) : std::string();
    FilesWin files;
    if (command == L"create") {
        return Write(files.CreateForWrite(path.c_str()), std::string(std::strtoull(extra.c_str(), nullptr, 10), 'w'));
    }
    if (command == L"rewrite") return Write(files.OpenExistingForWrite(path.c_str()), extra);
    if (argc == 5 && command == L"hold-new") return Hold(files.CreateForWrite(path.c_str()), argv[3], argv[4]);
    if (argc == 5 && command == L"hold-existing") {
        return Hold(files.OpenExistingForWrite(path.c_str()), argv[3], argv[4]);
    }
    if (command == L"open-read") {
        const FileHandle file(CreateFileW(argv[2], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        PrintCode("open", file.Valid() ? 0 : GetLastError());
        return 0;
    }
    if (command == L"head") {
        std::string head = "-";
        const bool read = files.ReadHead(path.c_str(), std::strtoull(extra.c_str(), nullptr, 10), head);
        std::printf("read=%d\nhex=%s\n", read, Hex(head).c_str());
        return 0;
    }
    if (command == L"remove") {
        std::printf("removed=%d\n", files.Remove(path.c_str()));
        return 0;
    }
    if (command == L"describe") {
        const std::string text = files.DescribeError(static_cast<std::uint32_t>(std::strtoul(path.c_str(), nullptr, 10)));
        std::printf("text=%s\n", text.c_str());
        return 0;
    }
    if (command == L"disk") {
        DiskWin disk;
        const std::string root = path.substr(0, 3);
        const std::optional<std::uint64_t> free = disk.FreeBytes(root.c_str());
        std::printf("type=%u\ndrives=%lu\nfree=%s\n", disk.DriveType(root.c_str()),
                    static_cast<unsigned long>(disk.LogicalDrives()), free ? std::to_string(*free).c_str() : "none");
        SetupStateRecord state;
        ComputeSpaceText(state, disk, path);
        std::printf("spaceText=%s\n", state.spaceText.c_str());
        return 0;
    }
    std::fprintf(stderr, "unknown command\n");
    return 2;
}
