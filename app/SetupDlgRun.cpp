// The run: OK starts it, the views draw each picture and count each file, and the finished
// layout follows it.
#include "app/SetupDlg.h"

#include <algorithm>

#include "app/PaintProgress.h"
#include "app/RunPhase.h"
#include "install/FileError.h"
#include "install/InstallPlan.h"

namespace {

constexpr int kOutcomeShownMs = 2000;  // /SILENT: long enough to read the outcome's sentence

// Stands in when the platform gives no drawing context, so the row offset and the bar still
// advance with the run.
class NoCanvas : public Canvas {
public:
    void UsePen(const Pen&) override {}
    void UseFont(const Font&) override {}
    void UseHollowBrush() override {}
    void MovePenTo(int, int) override {}
    void DrawLineTo(int, int) override {}
    void StretchFrom(const Surface&, const IntRect&, const IntRect&) override {}
    void Fill(const IntRect&, const Brush&) override {}
    void SetTransparentBackground() override {}
    void SetTextAlignCentreTop() override {}
    void SetTextColour(Colour) override {}
    void PutText(int, int, const std::string&) override {}
    void DrawOval(const IntRect&) override {}
};

// Drops the input given during the run when the run ends, also when an error ends it, before
// any box or layout can take it.
class InputDroppedAfterRun {
public:
    explicit InputDroppedAfterRun(DialogWindow& window) : window_(window) {}
    ~InputDroppedAfterRun() { window_.DropInputGiven(); }
    InputDroppedAfterRun(const InputDroppedAfterRun&) = delete;
    InputDroppedAfterRun& operator=(const InputDroppedAfterRun&) = delete;

private:
    DialogWindow& window_;
};

}  // namespace

// The window drops the input given during the run when it ends; a command that still arrives
// before the first paint after it (sent by another program) is in the run's phase and does nothing.
void CSetupDlg::OnOK() {
    switch (PhaseOf(state_.run)) {
        case RunPhase::Installing:
        case RunPhase::Settling: return;
        case RunPhase::Ready:
            if (state_.found.picturesFolderFound) RunInstallCommand();
            return;
        case RunPhase::NotFound:
        case RunPhase::Done:
        case RunPhase::Stopped: window_->CloseWith(kOkButtonId); return;
    }
}

bool CSetupDlg::ReadyToInstall() const {
    return PhaseOf(state_.run) == RunPhase::Ready && state_.found.picturesFolderFound;
}

void CSetupDlg::CloseAfterShowingOutcome() { window_->CloseAfter(kOutcomeShownMs); }

void CSetupDlg::OnCancel() {
    const RunPhase phase = PhaseOf(state_.run);
    if (phase == RunPhase::Installing || phase == RunPhase::Settling) return;
    window_->CloseWith(kCancelButtonId);
}

// A FileError stops the run here; the steps after the run are then skipped.
void CSetupDlg::RunInstallCommand() {
    kit_.savedCursor = window_->SwapCursor(kit_.waitCursor);
    m_okButton.Disable();
    m_cancelButton.Disable();
    m_aboutButton.Disable();
    try {
        const InputDroppedAfterRun dropped(*window_);
        InstallAllPictures();
    } catch (const FileError&) {
        OnRunStopped(std::current_exception());
        return;
    }
    AnnounceProgress();
    PaintProgress(kNoThumbnail, PaintMode::ClearBar);
    state_.run.finished = true;  // before Exit takes the focus, so that a reader asking there hears the outcome
    ArrangeAfterRun();
    window_->SwapCursor(kit_.savedCursor);
}

void CSetupDlg::PaintProgress(int index, PaintMode mode) {
    std::unique_ptr<Canvas> canvas = graphics_->ClientCanvas();
    if (!canvas) canvas = std::make_unique<NoCanvas>();
    PaintProgressOn(kit_, state_.texts, state_.run.progressFraction, *canvas, index, mode);
}

void CSetupDlg::InstallAllPictures() {
    InstallContext context{services_.files, services_.resources, *this};
    ::InstallAllPictures(state_.found, state_.run, context);
}

bool CSetupDlg::Running() const { return PhaseOf(state_.run) == RunPhase::Installing; }

// Between two pictures the window answers what waits for it, so that it repaints, a reader
// hears the bar grow and the system never takes it for hung.
void CSetupDlg::SelectStrip(int stripNumber) {
    window_->AnswerWaiting();
    ShowStrip(stripNumber);
}

// While another run holds the folder, the window answers as it does between pictures.
std::function<void()> CSetupDlg::AnswerWhileWaiting() {
    return [this] { window_->AnswerWaiting(); };
}

// The new strip goes in first; only then is the displaced one out of the surface and released.
// A strip that does not load leaves the previous one selected.
void CSetupDlg::ShowStrip(int stripNumber) {
    std::unique_ptr<Bitmap> strip = graphics_->LoadPicture(stripNumber);
    if (!strip) return;
    if (kit_.memorySurface) kit_.memorySurface->Select(*strip);
    kit_.pictureBitmap = std::move(strip);
}

void CSetupDlg::PaintThumbnail(int index) {
    PaintProgress(index, PaintMode::Thumbnail);
    AnnounceProgress();
}

void CSetupDlg::AnnounceProgress() {
    if (!progressAnnouncer_.Due(BarPercent(state_.run))) return;
    const int bar = AccessibleChildId(
        ReadableChildren(state_, [this](int id) { return window_->ControlShown(id); }), PaintedItem::Bar);
    if (bar != 0) window_->NotifyValueChanged(bar);
}

// Counted for the program's exit code, the message after the run and the log.
void CSetupDlg::FileAttempted(const std::string& path, WriteOutcome outcome, std::uint32_t openError) {
    const std::string reason = outcome == WriteOutcome::Skipped ? services_.files.DescribeError(openError) : "";
    CountFileAttempt(state_.run, outcome, path, reason, openError);
    if (log_) log_->WriteLine(FileLine(path, outcome, openError, reason));
}

// Each thumbnail shown that meets area, from its own strip, as the run drew it; the last one
// drawn leaves its strip selected, as the run does.
void CSetupDlg::OnSidePicturePainted(const IntRect& area) {
    const int shown = std::min(state_.run.picturesDone, static_cast<int>(kInstallPlan.size()));
    if (shown <= 0 || !kit_.memorySurface) return;
    std::unique_ptr<Canvas> canvas = graphics_->ClientCanvas();
    if (!canvas) return;
    for (int index = 0; index < shown; ++index) {
        if (!ThumbnailMeets(kit_, index, area)) continue;
        ShowStrip(kInstallPlan[static_cast<std::size_t>(index)].strip & 0xFFFF);
        PaintThumbnailAt(kit_, *canvas, index);
    }
}
