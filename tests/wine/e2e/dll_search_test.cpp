// The program's library loads, in this process: each way a system reaches the system folder
// (the search flags, or the full path where a Windows 7 lacks them) gives the system folder's
// library, never one of the same name in the current or the program's folder; without the flags
// a library's own imports come from the system folder too, and a delayed library that does not
// load fails as the delay-load helper fails, not by a load of its bare name.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/World.h"
#include "win32/DllSearch.h"

namespace {

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(towlower(c));
    return text;
}

std::wstring Folder(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

std::wstring PathOf(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

std::wstring FolderOf(HMODULE module) { return Lower(Folder(PathOf(module))); }

std::wstring SystemFolder() {
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    return system;
}

TEST(DllSearch, EachWayLoadsFromTheSystemFolder) {
    const std::wstring system = SystemFolder();
    ASSERT_FALSE(system.empty());
    const SearchFlags ways[] = {SearchFlags::Present, SearchFlags::Absent};
    for (SearchFlags way : ways) {
        for (const wchar_t* name : {L"msacm32.dll", L"mpr.dll"}) {  // ones this program has not loaded
            HMODULE module = LoadSystemLibrary(name, way);
            ASSERT_NE(module, nullptr) << "way " << static_cast<int>(way);
            EXPECT_EQ(FolderOf(module), Lower(system)) << "way " << static_cast<int>(way);
            FreeLibrary(module);
        }
    }
    EXPECT_EQ(SearchFlagsOfThisSystem(), SearchFlags::Present) << "Wine 8 has SetDefaultDllDirectories";
}

// Files copied for a case, removed after it.
struct Copies {
    ~Copies() {
        for (const std::wstring& path : made) DeleteFileW(path.c_str());
    }
    bool Copy(const std::wstring& from, const std::wstring& to) {
        if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) return false;
        made.push_back(to);
        return true;
    }
    std::vector<std::wstring> made;
};

// Without the flags a library loads from the system folder by its full path; its own imports
// must be looked for there too, not first in the program's folder (here the tests' own, where
// both libraries of the pair are built).
TEST(DllSearch, WithoutTheFlagsALibrarysImportsComeFromTheSystemFolder) {
    const std::wstring system = SystemFolder(), own = Folder(PathOf(nullptr));
    Copies copies;
    for (const wchar_t* name : {L"\\search_import.dll", L"\\search_importer.dll"}) {
        ASSERT_TRUE(copies.Copy(own + name, system + name)) << "cannot copy " << Utf8(name) << ": " << GetLastError();
    }
    HMODULE importer = LoadSystemLibrary(L"search_importer.dll", SearchFlags::Absent);
    ASSERT_NE(importer, nullptr);
    EXPECT_EQ(FolderOf(GetModuleHandleW(L"search_import.dll")), Lower(system))
        << "the library's import came from " << Utf8(PathOf(GetModuleHandleW(L"search_import.dll")));
    FreeLibrary(importer);
}

DWORD raised = 0;  // the code the last delayed load raised

LONG CALLBACK NoteDelayLoadFailure(EXCEPTION_POINTERS* exception) {
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    if (code != VcppException(ERROR_SEVERITY_ERROR, ERROR_MOD_NOT_FOUND)) return EXCEPTION_CONTINUE_SEARCH;
    raised = code;
    return EXCEPTION_CONTINUE_EXECUTION;
}

// A delayed library the system folder does not have raises the helper's "module not found",
// either way; a copy in the current folder (or the program's) is never loaded by its bare name.
TEST(DllSearch, ADelayedLibraryThatDoesNotLoadRaisesModuleNotFound) {
    constexpr char kFolder[] = "C:\\dll-search";
    files::RemoveTree(kFolder);
    ASSERT_TRUE(files::MakeFolders(kFolder));
    const std::wstring planted = W(kFolder) + L"\\tamo-delayed.dll";
    {
        Copies copies;
        ASSERT_TRUE(copies.Copy(Folder(PathOf(nullptr)) + L"\\planted_dll.dll", planted));
        wchar_t before[MAX_PATH] = {};
        ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, before), 0u);
        ASSERT_TRUE(SetCurrentDirectoryW(W(kFolder).c_str()));
        void* handler = AddVectoredExceptionHandler(1, NoteDelayLoadFailure);
        for (SearchFlags way : {SearchFlags::Present, SearchFlags::Absent}) {
            raised = 0;
            DelayLoadInfo info = {};
            info.cb = sizeof info;
            info.szDll = "tamo-delayed.dll";
            EXPECT_EQ(LoadDelayedLibrary(&info, way), nullptr) << "way " << static_cast<int>(way);
            EXPECT_EQ(raised, VcppException(ERROR_SEVERITY_ERROR, ERROR_MOD_NOT_FOUND)) << "way " << static_cast<int>(way);
        }
        RemoveVectoredExceptionHandler(handler);
        SetCurrentDirectoryW(before);
        EXPECT_FALSE(files::Exists(Utf8(planted) + ".loaded")) << "the copy in the current folder was loaded";
    }
    files::RemoveTree(kFolder);
}

}  // namespace
