#pragma once
#include "app/SetupApp.h"
#include "win32/DialogColours.h"
#include "win32/GdiGraphics.h"

// The platform around the program's one dialog.
class AppHostWin : public AppHost {
public:
    AppHostWin() : graphics_(nullptr) {}
    Graphics& ProgramGraphics() override { return graphics_; }
    void SetDialogColours(Colour background, Colour text) override { colours_.Set(background, text); }
    int RunModal(CSetupDlg& dialog) override;

private:
    GdiGraphics graphics_;
    DialogColours colours_;
};
