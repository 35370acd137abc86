// The program's library loads, in this process: each way a system reaches the system folder
// (the search flags, or the full path where a Windows 7 lacks them) gives the system folder's
// library, never one of the same name in the current or the program's folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "win32/DllSearch.h"

namespace {

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(towlower(c));
    return text;
}

std::wstring FolderOf(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    const std::wstring file(path);
    return Lower(file.substr(0, file.find_last_of(L'\\')));
}

TEST(DllSearch, EachWayLoadsFromTheSystemFolder) {
    wchar_t system[MAX_PATH] = {};
    ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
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

}  // namespace
