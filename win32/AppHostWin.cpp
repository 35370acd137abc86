#include "win32/AppHostWin.h"

#include "win32/SetupDialogHost.h"

std::optional<Palette> AppHostWin::HighContrastColours() {
    HIGHCONTRASTW contrast = {};
    contrast.cbSize = sizeof(contrast);
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0)) return std::nullopt;
    if (!(contrast.dwFlags & HCF_HIGHCONTRASTON)) return std::nullopt;
    return Palette{GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_HIGHLIGHT)};
}

int AppHostWin::RunModal(CSetupDlg& dialog) {
    SetupDialogHost host(dialog, colours_, selfDriven_);
    return static_cast<int>(host.Run(nullptr));
}
