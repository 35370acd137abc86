#pragma once
#include <optional>

#include "app/InstallLog.h"
#include "core/Services.h"
#include "core/SetupState.h"
#include "seams/Drawing.h"

class CSetupDlg;

// What the application needs of the platform around its one dialog.
class AppHost {
public:
    virtual ~AppHost() = default;
    virtual Graphics& ProgramGraphics() = 0;  // pens exist from program start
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

private:
    SetupStateRecord& state_;
    Services& services_;
    AppHost& host_;
    LogSink* log_;
    int dialogResult_ = 0;
    bool windowMade_ = false;
};
