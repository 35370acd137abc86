/*
 * Builds a palette from three system colours when high contrast is on; a failed query gives no
 * palette, just as when off.
 */
#include "win32/HighContrast.h"

#include "win32/Win32.h"

std::optional<Palette> SystemHighContrast() {
    HIGHCONTRASTW contrast = {};
    contrast.cbSize = sizeof(contrast);
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0)) return std::nullopt;
    if (!(contrast.dwFlags & HCF_HIGHCONTRASTON)) return std::nullopt;
    return Palette{GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_HIGHLIGHT)};
}
