/* The job both floors do, with no C runtime: the probe's registry reads and file checks, then the
   88 files of the install's names and sizes in the pictures folder, written as the install writes
   them (whole into a new file of a fixed prefix, closed, moved into the name's place) or, for the
   plain floor, by truncating the name in place (CREATE_ALWAYS). Included once by each floor. */
#include <windows.h>

enum { kPathCapacity = 1100, kPictureSize = 131328, kListSize = 336 };

static BYTE picture[kPictureSize];
static BYTE list[kListSize];
static WCHAR pictures[kPathCapacity];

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

static BOOL WriteWhole(const WCHAR* path, DWORD disposition, const BYTE* data, DWORD size) {
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, disposition, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    DWORD written = 0;
    BOOL ok = WriteFile(file, data, size, &written, NULL) && written == size;
    return CloseHandle(file) && ok;
}

static BOOL WriteFolderFile(BOOL inPlace, const WCHAR* name, const BYTE* data, DWORD size) {
    static WCHAR path[kPathCapacity], newPath[kPathCapacity];
    path[0] = 0;
    if (!Append(path, pictures) || !Append(path, name)) return FALSE;
    if (inPlace) return WriteWhole(path, CREATE_ALWAYS, data, size);
    while (*name == L'\\') ++name;
    newPath[0] = 0;
    if (!Append(newPath, pictures) || !Append(newPath, L"\\~tamo-new-") || !Append(newPath, name)) return FALSE;
    return WriteWhole(newPath, CREATE_NEW, data, size) && MoveFileExW(newPath, path, MOVEFILE_REPLACE_EXISTING);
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

/* The start's probe: the game, its folders, the executable's first byte, the free space, the
   language file. False when the game is not found. */
static BOOL Probe(void) {
    static WCHAR gameKey[kPathCapacity], exeName[kPathCapacity], game[kPathCapacity], path[kPathCapacity];
    if (!FindGame(gameKey, exeName) || !ReadString(L"Software\\Tolvaren\\CommonFiles", L"Pictures", pictures) ||
        !ReadString(gameKey, L"Directory", game)) {
        return FALSE;
    }
    path[0] = 0;
    Append(path, game);
    Append(path, exeName);
    if (!ReadsOneByte(path)) return FALSE;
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
    return TRUE;
}

/* The 88 files; false at the first that cannot be written. */
static BOOL WriteAllFiles(BOOL inPlace) {
    for (int i = 0; i < kPictureSize; ++i) picture[i] = (BYTE)i;
    for (int i = 0; i < kListSize; ++i) list[i] = 'o';
    for (int group = 0; group < 4; ++group) {
        for (int place = 0; place < 21; ++place) {
            /* The install's picture names carry their own backslash after the folder's. */
            WCHAR name[16] = {L'\\', L'\\', L'p', L'i'};
            Digits(name + 4, 849 + 100 * group + place, 4);
            Append(name, L"tamo");
            if (!WriteFolderFile(inPlace, name, picture, kPictureSize)) return FALSE;
        }
        WCHAR name[16] = {L'\\', L'c'};
        Digits(name + 2, 8 + group, 2);
        Append(name, L"08.txt");
        if (!WriteFolderFile(inPlace, name, list, kListSize)) return FALSE;
    }
    return TRUE;
}
