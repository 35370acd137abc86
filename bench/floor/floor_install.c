/* The floor of the unattended install: its job and nothing else, with no C runtime. The probe's
   registry reads and file checks, the 88 files of the install's names and sizes written into the
   pictures folder, and the outcome's line on standard output. Exit code 0, or 1 when the game is
   not found, 3 when a file cannot be written. Only kernel32 and advapi32 are loaded. With /ONESTEP
   each file is written as the install writes it: whole into a new file of a fixed prefix, closed,
   then moved into the name's place. */
#include <windows.h>

enum { kPathCapacity = 1100, kPictureSize = 131328, kListSize = 336 };

static BYTE picture[kPictureSize];
static BYTE list[kListSize];

/* Appends text to path (a buffer of kPathCapacity); false when it does not fit. */
static BOOL Append(WCHAR* path, const WCHAR* text) {
    int at = lstrlenW(path);
    int length = lstrlenW(text);
    if (at + length + 1 > kPathCapacity) return FALSE;
    for (int i = 0; i <= length; ++i) path[at + i] = text[i];
    return TRUE;
}

/* digits decimal digits of value, with leading zeros. */
static void Digits(WCHAR* out, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = (WCHAR)(L'0' + value % 10);
        value /= 10;
    }
    out[digits] = 0;
}

static BOOL ReadString(const WCHAR* keyPath, const WCHAR* name, WCHAR* out) {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return FALSE;
    DWORD size = (kPathCapacity - 1) * sizeof(WCHAR);
    DWORD type = 0;
    LONG status = RegQueryValueExW(key, name, NULL, &type, (BYTE*)out, &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || size > 1024) return FALSE;
    out[size / sizeof(WCHAR)] = 0;
    return TRUE;
}

static BOOL ReadsOneByte(const WCHAR* path) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    BYTE head;
    DWORD read = 0;
    BOOL ok = ReadFile(file, &head, 1, &read, NULL) && read == 1;
    CloseHandle(file);
    return ok;
}

static BOOL oneStep = FALSE;

/* True when the command line holds text. */
static BOOL CommandLineHas(const WCHAR* text) {
    const WCHAR* line = GetCommandLineW();
    int length = lstrlenW(text);
    for (; *line; ++line) {
        int i = 0;
        while (i < length && line[i] == text[i]) ++i;
        if (i == length) return TRUE;
    }
    return FALSE;
}

static BOOL WriteWhole(const WCHAR* path, DWORD disposition, const BYTE* data, DWORD size) {
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, disposition, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    DWORD written = 0;
    BOOL ok = WriteFile(file, data, size, &written, NULL) && written == size;
    return CloseHandle(file) && ok;
}

static BOOL WriteFolderFile(const WCHAR* folder, const WCHAR* name, const BYTE* data, DWORD size) {
    static WCHAR path[kPathCapacity], newPath[kPathCapacity];
    path[0] = 0;
    if (!Append(path, folder) || !Append(path, name)) return FALSE;
    if (!oneStep) return WriteWhole(path, OPEN_ALWAYS, data, size);
    while (*name == L'\\') ++name;
    newPath[0] = 0;
    if (!Append(newPath, folder) || !Append(newPath, L"\\~tamo-new-") || !Append(newPath, name)) return FALSE;
    return WriteWhole(newPath, CREATE_NEW, data, size) && MoveFileExW(newPath, path, MOVEFILE_REPLACE_EXISTING);
}

static void PrintLine(const char* line) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == NULL || output == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(output, line, (DWORD)lstrlenA(line), &written, NULL);
}

/* The game key of the install's test set-up: the first "Tamo " key whose executable reads. */
static BOOL FindGame(WCHAR* gameKey, WCHAR* exeName) {
    static WCHAR commandLine[kPathCapacity];
    HKEY maker;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Tolvaren", 0, KEY_READ, &maker) != ERROR_SUCCESS) return FALSE;
    BOOL found = FALSE;
    for (DWORD index = 0; index < 48 && !found; ++index) {
        WCHAR name[50];
        DWORD length = 50;
        if (RegEnumKeyExW(maker, index, name, &length, NULL, NULL, NULL, NULL) != ERROR_SUCCESS) break;
        LONG size = 0;
        if (RegQueryValueW(maker, name, NULL, &size) != ERROR_SUCCESS) continue;
        if (length < 5 || name[0] != L'T' || name[4] != L' ') continue;
        gameKey[0] = 0;
        Append(gameKey, L"Software\\Tolvaren\\");
        Append(gameKey, name);
        if (!ReadString(gameKey, L"CommandLine", commandLine) || !ReadsOneByte(commandLine)) continue;
        int slash = lstrlenW(commandLine);
        while (slash > 0 && commandLine[slash] != L'\\') --slash;
        exeName[0] = 0;
        Append(exeName, commandLine + slash);
        found = TRUE;
    }
    RegCloseKey(maker);
    return found;
}

void FloorMain(void) {
    oneStep = CommandLineHas(L"/ONESTEP");
    static WCHAR gameKey[kPathCapacity], exeName[kPathCapacity], pictures[kPathCapacity], game[kPathCapacity];
    static WCHAR path[kPathCapacity];
    if (!FindGame(gameKey, exeName) || !ReadString(L"Software\\Tolvaren\\CommonFiles", L"Pictures", pictures) ||
        !ReadString(gameKey, L"Directory", game)) {
        ExitProcess(1);
    }
    path[0] = 0;
    Append(path, game);
    Append(path, exeName);
    if (!ReadsOneByte(path)) ExitProcess(1);
    WCHAR root[4] = {pictures[0], L':', L'\\', 0};
    ULARGE_INTEGER available;
    DWORD driveBit = 1u << ((pictures[0] | 0x20) - L'a');
    if (GetDriveTypeW(root) == DRIVE_FIXED && (GetLogicalDrives() & driveBit)) {
        GetDiskFreeSpaceExW(root, &available, NULL, NULL);
    }
    path[0] = 0;
    Append(path, game);
    Append(path, L"\\curlanguage.txt");
    ReadsOneByte(path);

    for (int i = 0; i < kPictureSize; ++i) picture[i] = (BYTE)i;
    for (int i = 0; i < kListSize; ++i) list[i] = 'o';
    for (int group = 0; group < 4; ++group) {
        for (int place = 0; place < 21; ++place) {
            /* The install's picture names carry their own backslash after the folder's. */
            WCHAR name[16] = {L'\\', L'\\', L'p', L'i'};
            Digits(name + 4, 849 + 100 * group + place, 4);
            Append(name, L"tamo");
            if (!WriteFolderFile(pictures, name, picture, kPictureSize)) ExitProcess(3);
        }
        WCHAR name[16] = {L'\\', L'c'};
        Digits(name + 2, 8 + group, 2);
        Append(name, L"08.txt");
        if (!WriteFolderFile(pictures, name, list, kListSize)) ExitProcess(3);
    }
    PrintLine("Tamo pictures setup: all 88 files written (exit code 0)\r\n");
    ExitProcess(0);
}
