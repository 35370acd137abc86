#pragma once
#include <optional>

#include "app/DrawingKit.h"
#include "app/InstallLog.h"
#include "core/Services.h"
#include "core/SetupState.h"
#include "seams/Drawing.h"

class CSetupDlg;

// What the application needs of the platform around its one dialog.
class AppHost {
public:
    virtual ~AppHost() = default;
    virtual Graphics& ProgramGraphics() = 0;  // the kit's pens exist from program start
    virtual void SetDialogColours(Colour background, Colour text) = 0;
    // The system's window, window text and highlight colours while high contrast is on.
    virtual std::optional<Palette> HighContrastColours() = 0;
    // Creates the dialog window from template 102 and runs it modally; returns its end result.
    virtual int RunModal(CSetupDlg& dialog) = 0;
};

class CSetupApp {
public:
    CSetupApp(SetupStateRecord& state, Services& services, AppHost& host, LogSink* log = nullptr);
    bool InitInstance();  // always false: the program ends when the dialog closes
    int DialogResult() const { return dialogResult_; }  // the modal run's end result, 0 before it
    // False when the platform could not make the dialog's window (no display): nothing was probed.
    bool WindowMade() const { return windowMade_; }
    const DrawingKit& Kit() const { return kit_; }

private:
    SetupStateRecord& state_;
    Services& services_;
    AppHost& host_;
    LogSink* log_;
    DrawingKit kit_;  // what the dialog draws with, made and released around it
    int dialogResult_ = 0;
    bool windowMade_ = false;
};
