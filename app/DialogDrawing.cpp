#include "app/ExitCode.h"
#include "app/PaintProgress.h"
#include "app/SetupDlg.h"

namespace {

// Stands in when the platform gives no drawing context, so the row offset and the bar still
// advance with the run.
class NoCanvas : public Canvas {
public:
    void SelectPen(const Pen&) override {}
    void SelectFont(const Font&) override {}
    void SelectHollowBrush() override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void StretchFrom(const Surface&, const IntRect&, const IntRect&) override {}
    void FillRect(const IntRect&, const Brush&) override {}
    void SetTransparentBackground() override {}
    void SetTextAlignCentreTop() override {}
    void SetTextColour(Colour) override {}
    void TextOut(int, int, const std::string&) override {}
    void Ellipse(const IntRect&) override {}
};

}  // namespace

void CSetupDlg::PaintProgress(int index, PaintMode mode) {
    std::unique_ptr<Canvas> canvas = graphics_->ClientCanvas();
    if (!canvas) canvas = std::make_unique<NoCanvas>();
    PaintProgressOn(state_, *canvas, index, mode);
}

bool CSetupDlg::InstallAllPictures() {
    InstallContext context{services_.files, services_.resources, *this};
    return ::InstallAllPictures(state_, context);
}

// The new strip goes in first; only then is the displaced one out of the surface and released.
// A strip that does not load leaves the previous one selected.
void CSetupDlg::SelectStrip(int stripNumber) {
    std::unique_ptr<Bitmap> strip = graphics_->LoadBitmap(stripNumber);
    if (!strip) return;
    if (state_.memorySurface) state_.memorySurface->Select(*strip);
    state_.pictureBitmap = std::move(strip);
}

void CSetupDlg::PaintThumbnail(int index) { PaintProgress(index, PaintMode::Thumbnail); }

// Counted for the program's exit code.
void CSetupDlg::FileAttempted(const std::string&, WriteOutcome outcome, std::uint32_t) {
    CountFileAttempt(state_, outcome);
}
