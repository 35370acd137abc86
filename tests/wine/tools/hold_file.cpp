// Holds a file open for reading, sharing only reading, the way a running game holds its
// executable, until a stop file appears (at most a minute).
//   hold_file PATH READYFILE STOPFILE
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: hold_file PATH READYFILE STOPFILE\n");
        return 2;
    }
    const HANDLE held = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open: error %lu\n", GetLastError());
        return 1;
    }
    const HANDLE ready = CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (ready != INVALID_HANDLE_VALUE) CloseHandle(ready);
    for (int tick = 0; tick < 1200 && GetFileAttributesW(argv[3]) == INVALID_FILE_ATTRIBUTES; ++tick) Sleep(50);
    CloseHandle(held);
    return 0;
}
