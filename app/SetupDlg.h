#pragma once
#include <cstdint>

#include "app/Services.h"
#include "app/SetupState.h"
#include "install/InstallRun.h"
#include "platform/DialogWindow.h"
#include "platform/Drawing.h"

// The dialog's handlers, over the window and drawing seams. The platform's dialog host creates
// the window from template 102, calls Attach, then OnInitDialog, and routes every message to
// the handler of the same name.
class CSetupDlg : private InstallView {
public:
    CSetupDlg(SetupStateRecord& state, Services& services);

    void Attach(DialogWindow& window, Graphics& graphics);

    bool OnInitDialog();
    void OnOK();
    void OnCancel();
    void OnPaint();
    void OnSysCommand(unsigned commandId, std::intptr_t param);
    void OnAboutButton();
    void OnDestroy();
    // The host calls this after it has shown the error box for an error (a FileError, say)
    // that left OnOK and stopped the run: the dialog must stay closable.
    void OnRunStopped();

    void PaintProgress(int index, PaintMode mode);
    bool InstallAllPictures();

private:
    // InstallView
    void SelectStrip(int stripNumber) override;
    void PaintThumbnail(int index) override;

    SetupStateRecord& state_;
    Services& services_;
    DialogWindow* window_ = nullptr;
    Graphics* graphics_ = nullptr;
};
