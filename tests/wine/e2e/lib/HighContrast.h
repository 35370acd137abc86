#pragma once
// High contrast switched on or off for the program's dialog while it is open. Wine cannot switch
// it (SPI_SETHIGHCONTRAST fails), so text_hook.dll answers the program's question in its process
// and gives it the scheme's colours (kAnsweredScheme); then the change is broadcast as the
// system broadcasts it.
#include <windows.h>

#include "tests/wine/e2e/lib/Image.h"
#include "tests/wine/tools/HighContrastScheme.h"

inline Rgb SchemeRgb(SchemeColour c) { return {c.r, c.g, c.b}; }

// How the change is told: Windows sends WM_SETTINGCHANGE when the user switches high contrast,
// WM_SYSCOLORCHANGE when the colours change, and may send either alone.
enum class Announced { SettingChange, ColourChange, Both };

// False when the program could not be made to answer so within seconds.
bool SwitchHighContrast(HWND dialog, bool on, Announced announced, double seconds = 10);
