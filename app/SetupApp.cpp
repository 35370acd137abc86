#include "app/SetupApp.h"

#include "app/PaintProgress.h"
#include "app/SetupDlg.h"

CSetupApp::CSetupApp(SetupStateRecord& state, Services& services, AppHost& host, LogSink* log)
    : state_(state), services_(services), host_(host), log_(log) {}

bool CSetupApp::InitInstance() {
    MakePens(state_, host_.ProgramGraphics());

    CSetupDlg dialog(state_, services_, log_);
    host_.SetDialogColours(kWhite, kBlack);
    dialogResult_ = host_.RunModal(dialog);
    windowMade_ = dialog.Started();
    return false;
}
