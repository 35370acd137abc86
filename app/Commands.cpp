#include "app/SetupDlg.h"

// Input given while the run kept the thread busy arrives afterwards with installing still set;
// it does nothing until the first paint after the run.
void CSetupDlg::OnOK() {
    if (state_.runStopped) {
        window_->EndDialog(kOkButtonId);
        return;
    }
    if (state_.installing) return;
    if (!state_.normalLayout || state_.finished) {
        window_->EndDialog(kOkButtonId);
        return;
    }
    if (!state_.picturesFolderFound) return;
    RunInstallCommand();
}

void CSetupDlg::OnCancel() {
    if (state_.installing && !state_.runStopped) return;
    window_->EndDialog(kCancelButtonId);
}

void CSetupDlg::OnPaint() {
    if (window_->IsMinimised()) {
        window_->PaintMinimised();
        return;
    }
    PaintProgress(1, PaintMode::Decorations);
    window_->DefaultPaint();
    if (state_.finished) state_.installing = false;
}

// A FileError from the run leaves here for the host; the steps after the run are then skipped.
void CSetupDlg::RunInstallCommand() {
    state_.savedCursor = window_->SetCursor(state_.waitCursor);
    m_okButton.Disable();
    m_cancelButton.Disable();
    m_aboutButton.Disable();
    InstallAllPictures();
    PaintProgress(1, PaintMode::ClearBar);
    ArrangeAfterRun();
    state_.finished = true;
    window_->SetCursor(state_.savedCursor);
}

// The files written so far stay; the user can only close the dialog now.
void CSetupDlg::OnRunStopped() {
    state_.runStopped = true;
    m_messageLabel.SetText(state_.Text(TextId::ErrorText));
    m_cancelButton.SetText(state_.Text(TextId::ExitText));
    m_cancelButton.Enable();
    m_cancelButton.Show();
    window_->FocusDialog();
    m_cancelButton.Focus();
    window_->SetCursor(state_.savedCursor);
}
