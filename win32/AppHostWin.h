#pragma once
#include "app/CommandLine.h"
#include "app/SetupApp.h"
#include "win32/DialogColours.h"
#include "win32/GdiGraphics.h"

// The platform around the program's one dialog.
class AppHostWin : public AppHost {
public:
    // The options the dialog's host follows: /SILENT's self-driven run, and the boxes it may show.
    explicit AppHostWin(const CommandLine& options) : graphics_(nullptr), options_(options) {}
    Graphics& ProgramGraphics() override { return graphics_; }
    void SetDialogColours(Colour background, Colour text) override { colours_.Set(background, text); }
    std::optional<Palette> HighContrastColours() override;
    int RunModal(CSetupDlg& dialog) override;
    // The system's error code when the dialog's window could not be made, else 0.
    unsigned long WindowError() const { return windowError_; }

private:
    GdiGraphics graphics_;
    DialogColours colours_;
    const CommandLine& options_;
    unsigned long windowError_ = 0;
};
