#pragma once
#include "app/SetupApp.h"
#include "win32/DialogColours.h"
#include "win32/GdiGraphics.h"

// The platform around the program's one dialog.
class AppHostWin : public AppHost {
public:
    // selfDriven: the dialog installs as soon as it is shown and closes itself (/SILENT);
    // without boxes an error that stops the run is shown in the dialog only.
    AppHostWin(bool selfDriven, bool boxes) : graphics_(nullptr), selfDriven_(selfDriven), boxes_(boxes) {}
    Graphics& ProgramGraphics() override { return graphics_; }
    void SetDialogColours(Colour background, Colour text) override { colours_.Set(background, text); }
    std::optional<Palette> HighContrastColours() override;
    int RunModal(CSetupDlg& dialog) override;
    // The system's error code when the dialog's window could not be made, else 0.
    unsigned long WindowError() const { return windowError_; }

private:
    GdiGraphics graphics_;
    DialogColours colours_;
    bool selfDriven_;
    bool boxes_;
    unsigned long windowError_ = 0;
};
