/* The job both floors do, with no C runtime: the probe's registry reads and file checks, then the
   88 files of the install's names and sizes in the pictures folder, written as the install writes
   them (the folder held against other runs and looked at for a killed run's files; each file whole
   into a new file of the run's own name, closed, moved into the name's place unless that is a
   read-only file) or, for the
   plain floor, by truncating the name in place (CREATE_ALWAYS); then, as the install does on
   success, the program's copy kept under the local application data (compared first, written
   only when it differs) and the installed-apps entry. Included once by each floor. */
#include <windows.h>

#include <sddl.h>

#include "core/Version.h"

#ifdef FLOOR_STAGE_TIMES
/* bench/stage_split.sh's build: the time in the registry, file and disk calls summed, and
   printed with the whole run's when the floor ends. */
enum { kRegistryCalls, kFileCalls, kDiskCalls, kStageCount };
static LONGLONG spent[kStageCount], mainStart;
static LONGLONG Ticks(void) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}
#define TIMED(stage, call) __extension__({ LONGLONG begun_ = Ticks(); __typeof__(call) result_ = (call); \
                                           spent[stage] += Ticks() - begun_; result_; })
#define RegOpenKeyExW(...) TIMED(kRegistryCalls, RegOpenKeyExW(__VA_ARGS__))
#define RegQueryValueExW(...) TIMED(kRegistryCalls, RegQueryValueExW(__VA_ARGS__))
#define RegQueryValueW(...) TIMED(kRegistryCalls, RegQueryValueW(__VA_ARGS__))
#define RegEnumKeyExW(...) TIMED(kRegistryCalls, RegEnumKeyExW(__VA_ARGS__))
#define RegCreateKeyExW(...) TIMED(kRegistryCalls, RegCreateKeyExW(__VA_ARGS__))
#define RegSetValueExW(...) TIMED(kRegistryCalls, RegSetValueExW(__VA_ARGS__))
#define RegCloseKey(...) TIMED(kRegistryCalls, RegCloseKey(__VA_ARGS__))
#define CreateFileW(...) TIMED(kFileCalls, CreateFileW(__VA_ARGS__))
#define ReadFile(...) TIMED(kFileCalls, ReadFile(__VA_ARGS__))
#define WriteFile(...) TIMED(kFileCalls, WriteFile(__VA_ARGS__))
#define CloseHandle(...) TIMED(kFileCalls, CloseHandle(__VA_ARGS__))
#define MoveFileExW(...) TIMED(kFileCalls, MoveFileExW(__VA_ARGS__))
#define GetFileInformationByHandle(...) TIMED(kFileCalls, GetFileInformationByHandle(__VA_ARGS__))
#define GetFileAttributesW(...) TIMED(kFileCalls, GetFileAttributesW(__VA_ARGS__))
#define FindFirstFileExW(...) TIMED(kFileCalls, FindFirstFileExW(__VA_ARGS__))
#define CreateMutexExW(...) TIMED(kFileCalls, CreateMutexExW(__VA_ARGS__))
#define WaitForSingleObject(...) TIMED(kFileCalls, WaitForSingleObject(__VA_ARGS__))
#define CreateDirectoryW(...) TIMED(kFileCalls, CreateDirectoryW(__VA_ARGS__))
#define SetFilePointer(...) TIMED(kFileCalls, SetFilePointer(__VA_ARGS__))
#define GetDriveTypeW(...) TIMED(kDiskCalls, GetDriveTypeW(__VA_ARGS__))
#define GetLogicalDrives(...) TIMED(kDiskCalls, GetLogicalDrives(__VA_ARGS__))
#define GetDiskFreeSpaceExW(...) TIMED(kDiskCalls, GetDiskFreeSpaceExW(__VA_ARGS__))

static void StagesBegin(void) { mainStart = Ticks(); }

/* Microseconds of ticks, as whole digits into out. */
static char* PutMicroseconds(char* out, LONGLONG ticks) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    unsigned long long us = (unsigned long long)(ticks * 1000000 / frequency.QuadPart);
    char digits[24];
    int n = 0;
    do digits[n++] = (char)('0' + us % 10); while ((us /= 10) != 0);
    while (n > 0) *out++ = digits[--n];
    return out;
}

static void StagesEnd(void) {
    const LONGLONG whole = Ticks() - mainStart;
    static const char* const names[] = {" registry=", " files=", " disk="};
    char line[160], *at = line;
    for (const char* t = "stages main="; *t;) *at++ = *t++;
    at = PutMicroseconds(at, whole);
    for (int stage = 0; stage < kStageCount; ++stage) {
        for (const char* t = names[stage]; *t;) *at++ = *t++;
        at = PutMicroseconds(at, spent[stage]);
    }
    *at++ = '\n';
    DWORD written;
    (WriteFile)(GetStdHandle(STD_ERROR_HANDLE), line, (DWORD)(at - line), &written, NULL);
}
#else
static inline void StagesBegin(void) {}  /* inline: the dialog floor, which includes this, times nothing */
static inline void StagesEnd(void) {}
#endif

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

/* value as digits hexadecimal digits. */
static void Hex(WCHAR* out, unsigned long long value, int digits) {
    for (int i = digits - 1; i >= 0; --i, value >>= 4) out[i] = L"0123456789abcdef"[value & 15];
    out[digits] = 0;
}

/* The install's new-file name beside folder\name: "~tamo-new-", this run's tag, "-", the name. */
static BOOL NewName(WCHAR* newPath, const WCHAR* folder, const WCHAR* name) {
    static unsigned count;
    WCHAR tag[32];
    Hex(tag, GetCurrentProcessId(), 8);
    tag[8] = L'-';
    Hex(tag + 9, ++count, 8);
    tag[17] = L'-';
    tag[18] = 0;
    while (*name == L'\\') ++name;
    newPath[0] = 0;
    return Append(newPath, folder) && Append(newPath, L"\\~tamo-new-") && Append(newPath, tag) && Append(newPath, name);
}

/* A new file of the run's own, its identity taken as the install takes it (to delete only its own). */
static HANDLE CreateOwn(const WCHAR* newPath) {
    HANDLE file = CreateFileW(newPath, GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
    BY_HANDLE_FILE_INFORMATION identity;
    if (file != INVALID_HANDLE_VALUE && !GetFileInformationByHandle(file, &identity)) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

/* The closed new file moved over path, unless path is a read-only file (Windows' answer). */
static BOOL PutInPlace(const WCHAR* newPath, const WCHAR* path) {
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return FALSE;
    }
    return MoveFileExW(newPath, path, MOVEFILE_REPLACE_EXISTING);
}

static BOOL WriteWhole(HANDLE file, const BYTE* data, DWORD size) {
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    DWORD written = 0;
    BOOL ok = WriteFile(file, data, size, &written, NULL) && written == size;
    return CloseHandle(file) && ok;
}

static BOOL WriteFolderFile(BOOL inPlace, const WCHAR* name, const BYTE* data, DWORD size) {
    static WCHAR path[kPathCapacity], newPath[kPathCapacity];
    path[0] = 0;
    if (!Append(path, pictures) || !Append(path, name)) return FALSE;
    if (inPlace) {
        return WriteWhole(CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL), data, size);
    }
    return NewName(newPath, pictures, name) && WriteWhole(CreateOwn(newPath), data, size) && PutInPlace(newPath, path);
}

/* The install's hold on a folder it writes in (the pictures folder for the run, the copy's for
   the copy): a mutex named by the folder's identity, which no other run then holds; and its look
   for a killed run's new files. */
static HANDLE HoldFolder(const WCHAR* place) {
    HANDLE folder = CreateFileW(place, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    BY_HANDLE_FILE_INFORMATION identity;
    BOOL known = folder != INVALID_HANDLE_VALUE && GetFileInformationByHandle(folder, &identity);
    if (folder != INVALID_HANDLE_VALUE) CloseHandle(folder);
    if (!known) return NULL;
    WCHAR name[80] = L"Global\\TamoPicturesSetup-";
    int at = lstrlenW(name);
    Hex(name + at, identity.dwVolumeSerialNumber, 8);
    name[at + 8] = L'-';
    Hex(name + at + 9, ((unsigned long long)identity.nFileIndexHigh << 32) | identity.nFileIndexLow, 16);
    PSECURITY_DESCRIPTOR descriptor = NULL;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;0x100001;;;WD)", SDDL_REVISION_1, &descriptor, NULL);
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, descriptor, FALSE};
    HANDLE mutex = CreateMutexExW(descriptor ? &attributes : NULL, name, 0, SYNCHRONIZE | MUTEX_MODIFY_STATE);
    if (descriptor) LocalFree(descriptor);
    if (!mutex) return NULL;
    DWORD waited = WaitForSingleObject(mutex, 30000);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) return NULL;
    static WCHAR pattern[kPathCapacity];
    pattern[0] = 0;
    Append(pattern, place);
    Append(pattern, L"\\~tamo-new-*");
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileExW(pattern, FindExInfoBasic, &found, FindExSearchNameMatch, NULL, 0);
    if (search != INVALID_HANDLE_VALUE) FindClose(search);  /* the test set-up leaves none */
    return mutex;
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

/* The 88 files; false at the first that cannot be written. The same-protocol floor holds the
   folder while it writes, as the install does. */
static BOOL WriteAllFiles(BOOL inPlace) {
    HANDLE held = inPlace ? NULL : HoldFolder(pictures);
    if (!inPlace && !held) return FALSE;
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
    if (held) {
        ReleaseMutex(held);
        CloseHandle(held);
    }
    return TRUE;
}

enum { kChunk = 64 * 1024 };
static ULONG_PTR chunkWords[kChunk / sizeof(ULONG_PTR)], copiedWords[kChunk / sizeof(ULONG_PTR)];
static BYTE* const chunk = (BYTE*)chunkWords;
static BYTE* const copied = (BYTE*)copiedWords;

/* Whether the file at path holds exactly the bytes of the open file source (read from its start). */
static BOOL SameBytes(HANDLE source, const WCHAR* path) {
    HANDLE copy = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (copy == INVALID_HANDLE_VALUE) return FALSE;
    BOOL same = TRUE;
    for (;;) {
        DWORD got = 0, had = 0;
        if (!ReadFile(source, chunk, kChunk, &got, NULL) || !ReadFile(copy, copied, kChunk, &had, NULL) || got != had) {
            same = FALSE;
            break;
        }
        if (got == 0) break;
        /* A word at a time: the floor compares as fast as plain code can. */
        const DWORD words = got / sizeof(ULONG_PTR);
        const ULONG_PTR *left = (const ULONG_PTR*)chunk, *right = (const ULONG_PTR*)copied;
        for (DWORD i = 0; i < words && same; ++i) same = left[i] == right[i];
        for (DWORD i = words * sizeof(ULONG_PTR); i < got && same; ++i) same = chunk[i] == copied[i];
        if (!same) break;
    }
    CloseHandle(copy);
    return same;
}

/* The program's copy at folder\name: whole under a new name, then moved into place. */
static BOOL CopyWhole(HANDLE source, const WCHAR* folder, const WCHAR* path) {
    static WCHAR newPath[kPathCapacity];
    if (!NewName(newPath, folder, L"" SETUP_PROGRAM_FILE)) return FALSE;
    if (SetFilePointer(source, 0, NULL, FILE_BEGIN) != 0) return FALSE;
    HANDLE file = CreateOwn(newPath);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    BOOL ok = TRUE;
    for (;;) {
        DWORD got = 0, written = 0;
        if (!ReadFile(source, chunk, kChunk, &got, NULL)) ok = FALSE;
        if (!ok || got == 0) break;
        if (!WriteFile(file, chunk, got, &written, NULL) || written != got) ok = FALSE;
    }
    return CloseHandle(file) && ok && PutInPlace(newPath, path);
}

static BOOL SetText(HKEY key, const WCHAR* name, const WCHAR* text) {
    return RegSetValueExW(key, name, 0, REG_SZ, (const BYTE*)text, (DWORD)(lstrlenW(text) + 1) * sizeof(WCHAR)) ==
           ERROR_SUCCESS;
}

static BOOL SetNumber(HKEY key, const WCHAR* name, DWORD number) {
    return RegSetValueExW(key, name, 0, REG_DWORD, (const BYTE*)&number, sizeof number) == ERROR_SUCCESS;
}

/* The registration after the 88 files: program (the file the install copies: its own) kept as
   %LOCALAPPDATA%\Programs\<product>\<file>, and the entry naming it. */
static BOOL Register(const WCHAR* program) {
    static WCHAR folder[kPathCapacity], path[kPathCapacity], quoted[kPathCapacity], command[kPathCapacity];
    DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, kPathCapacity);
    if (length == 0 || length >= kPathCapacity || !Append(folder, L"\\Programs")) return FALSE;
    HANDLE source = CreateFileW(program, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (source == INVALID_HANDLE_VALUE) return FALSE;
    WCHAR* programs = folder + lstrlenW(folder);
    BOOL ok = Append(folder, L"\\" SETUP_PRODUCT_NAME);
    path[0] = 0;
    ok = ok && Append(path, folder) && Append(path, L"\\" SETUP_PROGRAM_FILE);
    if (ok && !SameBytes(source, path)) {
        *programs = 0;
        ok = (CreateDirectoryW(folder, NULL) || GetLastError() == ERROR_ALREADY_EXISTS);
        Append(folder, L"\\" SETUP_PRODUCT_NAME);
        ok = ok && (CreateDirectoryW(folder, NULL) || GetLastError() == ERROR_ALREADY_EXISTS);
        HANDLE held = ok ? HoldFolder(folder) : NULL;
        ok = held && CopyWhole(source, folder, path);
        if (held) {
            ReleaseMutex(held);
            CloseHandle(held);
        }
    }
    CloseHandle(source);
    if (!ok) return FALSE;
    SYSTEMTIME now;
    GetLocalTime(&now);
    WCHAR today[9];
    Digits(today, now.wYear % 10000, 4);
    Digits(today + 4, now.wMonth, 2);
    Digits(today + 6, now.wDay, 2);
    quoted[0] = 0;
    Append(quoted, L"\"");
    Append(quoted, path);
    Append(quoted, L"\"");
    HKEY key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" SETUP_PRODUCT_CODE,
                        0, NULL, 0, KEY_SET_VALUE, NULL, &key, NULL) != ERROR_SUCCESS) {
        return FALSE;
    }
    ok = SetText(key, L"DisplayName", L"" SETUP_PRODUCT_NAME) && SetText(key, L"DisplayVersion", L"" SETUP_VERSION_SHOWN) &&
         SetText(key, L"Publisher", L"" SETUP_COMPANY) && SetText(key, L"URLInfoAbout", L"" SETUP_WEB_ADDRESS) &&
         SetText(key, L"InstallLocation", pictures) && SetText(key, L"InstallDate", today) &&
         SetNumber(key, L"EstimatedSize", (kPictureSize * 84 + kListSize * 4 + 1023) / 1024);
    command[0] = 0;
    Append(command, quoted);
    Append(command, L",0");
    ok = ok && SetText(key, L"DisplayIcon", command) && SetNumber(key, L"NoModify", 1) && SetNumber(key, L"NoRepair", 1);
    command[0] = 0;
    Append(command, quoted);
    Append(command, L" /UNINSTALL");
    ok = ok && SetText(key, L"UninstallString", command);
    Append(command, L" /VERYSILENT /SUPPRESSMSGBOXES");
    ok = ok && SetText(key, L"QuietUninstallString", command);
    RegCloseKey(key);
    return ok;
}

/* The argument after prefix on the command line, to its end (a path without quotes). */
static const WCHAR* ArgumentAfter(const WCHAR* prefix) {
    const WCHAR* line = GetCommandLineW();
    int length = lstrlenW(prefix);
    for (; *line; ++line) {
        int i = 0;
        while (i < length && line[i] == prefix[i]) ++i;
        if (i == length) return line + length;
    }
    return NULL;
}
