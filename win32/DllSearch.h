#pragma once
#include <initializer_list>
// Where the program's libraries come from. A setup runs from wherever it was saved, a downloads
// folder holding whatever else was saved there, and Windows looks for a library in the program's
// own folder before the system's: every library comes from the system folder instead.
#include "win32/Win32.h"

#include <delayimp.h>

// First thing in the entry point: the system folder alone is searched from now on (where
// Windows 7 lacks the call that says so, the current folder leaves the search; the delayed
// libraries then load by their full paths).
void RestrictDllSearch();

// How a library name is looked up: with the search flags (SetDefaultDllDirectories' update
// present), or without them (a Windows 7 without that update).
enum class SearchFlags { Present, Absent };
SearchFlags SearchFlagsOfThisSystem();

// The system's library of that file name ("oleacc.dll") from the system folder, or the copy
// the program's manifest names (the common controls' version 6); null when it cannot load.
HMODULE LoadSystemLibrary(const wchar_t* name, SearchFlags flags);

// The delay-load hook's answer before the helper would load a library by its bare name: the
// library as LoadSystemLibrary loads it; where it does not load, the helper's own "module not
// found" exception is raised (and null returned if it is continued), never a load by bare name,
// which would search the program's folder.
FARPROC LoadDelayedLibrary(PDelayLoadInfo info, SearchFlags flags);

// Libraries Wine's own window libraries load late by bare name, in a search that reaches the
// program's folder, taken now from the system folder, so that the later load by name finds them
// loaded. Kept for the program's life.
void LoadLateSystemLibraries(std::initializer_list<const wchar_t*> names);
// The theming's, loaded as the common controls start.
constexpr wchar_t kThemingLibrary[] = L"msimg32.dll";
// The input method's (ole32 with what it needs), loaded as a window first activates.
constexpr wchar_t kInputMethodLibrary[] = L"ole32.dll";
// Both, before a box of the system's shows (a message box, a task dialog): it may be the first
// window, and its theming and activation load them.
inline void LoadLateSystemLibrariesForABox() { LoadLateSystemLibraries({kThemingLibrary, kInputMethodLibrary}); }
