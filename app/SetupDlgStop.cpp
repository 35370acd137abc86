// The stop: a run a file error (or any other) ended, told in a box, the log and the dialog.
#include "app/SetupDlg.h"

#include "app/PaintProgress.h"
#include "app/RunOutcome.h"

// The files written so far stay; the user can only close the dialog now. The bar is cleared as
// after a whole run, so no part of it is left standing.
void CSetupDlg::OnRunStopped(const std::exception_ptr& error) {
    if (NoteRunStopped(state_.run, error)) {
        window_->ShowNotice(state_.texts.Text(TextId::TitleText), WriteErrorBoxText(state_.run, state_.texts.languageIndex));
    }
    if (log_ && error) log_->WriteLine(StoppedLine(error));
    PaintProgress(kNoThumbnail, PaintMode::ClearBar);
    state_.run.stopShown = true;  // before Exit takes the focus, so that a reader asking there hears the stop
    ShowLongMessage(StoppedMessage(state_.run, state_.texts.languageIndex));
    ShowExit();
    window_->SwapCursor(kit_.savedCursor);
}
