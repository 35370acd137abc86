#include "win32/DllSearch.h"

#include <string>

namespace {

using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);

// Looked up at run time: Windows 7 without KB2533623 has no such function, and the program
// must still start there.
SetDefaultDllDirectoriesCall SetDefaultDllDirectoriesOfSystem() {
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return kernel ? reinterpret_cast<SetDefaultDllDirectoriesCall>(
                        reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")))
                  : nullptr;
}

// A name the active manifest redirects (comctl32.dll to the common controls' version 6) is
// taken from the system's side-by-side store before any folder is searched; its full path
// would give the system folder's older version instead.
bool RedirectedByManifest(const wchar_t* name) {
    ACTCTX_SECTION_KEYED_DATA data = {};
    data.cbSize = sizeof(data);
    return FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, name, &data) != FALSE;
}

std::wstring SystemFolderPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::wstring(folder, length) + L"\\" + name;
}

// The delay-load helper asks here before it would load a library by its bare name.
FARPROC WINAPI DelayLoadNotice(unsigned notice, PDelayLoadInfo info) {
    if (notice != dliNotePreLoadLibrary) return nullptr;
    return LoadDelayedLibrary(info, SearchFlagsOfThisSystem());
}

}  // namespace

// The toolchain's delay-load helper calls this hook; defined here, in the object the entry
// point pulls in, so that it replaces the library's empty one (its declaration is not const).
PfnDliHook __pfnDliNotifyHook2 = DelayLoadNotice;  // C linkage, as delayimp.h declares it

void RestrictDllSearch() {
    const SetDefaultDllDirectoriesCall restrict = SetDefaultDllDirectoriesOfSystem();
    if (!restrict || !restrict(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
}

SearchFlags SearchFlagsOfThisSystem() {
    return SetDefaultDllDirectoriesOfSystem() ? SearchFlags::Present : SearchFlags::Absent;
}

HMODULE LoadSystemLibrary(const wchar_t* name, SearchFlags flags) {
    if (flags == SearchFlags::Present) return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (RedirectedByManifest(name)) return LoadLibraryExW(name, nullptr, 0);
    const std::wstring path = SystemFolderPath(name);
    // From the system folder, the library's own imports are looked for there too.
    return path.empty() ? nullptr : LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

FARPROC LoadDelayedLibrary(PDelayLoadInfo info, SearchFlags flags) {
    wchar_t name[MAX_PATH] = {};
    if (MultiByteToWideChar(CP_ACP, 0, info->szDll, -1, name, MAX_PATH) == 0) return nullptr;
    HMODULE library = LoadSystemLibrary(name, flags);
    if (!library) {
        // The same failure the helper reports for a library that does not load.
        ULONG_PTR argument = reinterpret_cast<ULONG_PTR>(info);
        RaiseException(VcppException(ERROR_SEVERITY_ERROR, ERROR_MOD_NOT_FOUND), 0, 1, &argument);
    }
    return reinterpret_cast<FARPROC>(library);
}

void LoadLateSystemLibraries(std::initializer_list<const wchar_t*> names) {
    const SearchFlags flags = SearchFlagsOfThisSystem();
    for (const wchar_t* name : names) LoadSystemLibrary(name, flags);
}
