/*
 * Runs the program as one modal dialog, and keeps its result and whether it started.
 */
#include "app/SetupApp.h"

#include "app/PaintProgress.h"
#include "app/SetupDlg.h"

CSetupApp::CSetupApp(SetupStateRecord& state, Services& services, AppHost& host, LogSink* log)
    : state_(state), services_(services), host_(host), log_(log) {}

bool CSetupApp::InitInstance() {
    // Chosen before MakePens, which takes the pens' colours from the palette.
    kit_.palette = host_.HighContrastColours().value_or(Palette{});
    MakePens(kit_, host_.ProgramGraphics());

    CSetupDlg dialog(state_, kit_, services_, log_);
    host_.SetDialogColours(kit_.palette.background, kit_.palette.text);
    dialogResult_ = host_.RunModal(dialog);
    windowMade_ = dialog.Started();
    return false;
}
