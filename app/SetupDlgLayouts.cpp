// The dialog's layouts: what the start finds, how the ready, not-found and finished layouts
// look, and what they paint and make to paint with.
#include "app/SetupDlg.h"

#include "app/PaintProgress.h"
#include "app/RunOutcome.h"
#include "app/StartSequence.h"
#include "core/DisplayScale.h"
#include "probe/SpaceText.h"
#include "texts/TextTable.h"

namespace {

constexpr int kBoldWeight = 700;

// Bold, as tall as wide; the older face when the platform lacks the first.
std::unique_ptr<Font> CreateBoldFont(Graphics& graphics, int size) {
    std::unique_ptr<Font> font = graphics.MakeFont({size, kBoldWeight, "MS Sans Serif"});
    if (!font) font = graphics.MakeFont({size, kBoldWeight, "Helv"});
    return font;
}

}  // namespace

CSetupDlg::CSetupDlg(SetupStateRecord& state, DrawingKit& kit, Services& services, LogSink* log)
    : state_(state), kit_(kit), services_(services), log_(log) {}

void CSetupDlg::Attach(DialogWindow& window, Graphics& graphics) {
    window_ = &window;
    graphics_ = &graphics;
    BindControls(window);
}

void CSetupDlg::BindControls(DialogWindow& window) {
    for (DialogControl* control : {&m_gamesLabel, &m_aboutButton, &m_sidePicture, &m_webAddressField,
                                   &m_folderValue, &m_requiredLabel, &m_folderLabel, &m_messageLabel,
                                   &m_cancelButton, &m_okButton, &m_availableLabel}) {
        control->Bind(window);
    }
}

bool CSetupDlg::OnInitDialog() {
    started_ = true;
    AddAboutMenuEntry();
    window_->SetIcons();
    kit_.waitCursor = window_->LoadWaitCursor();
    CreateFonts();
    MoveEach(kStartMoves, true);

    const bool gameComplete = state_.run.normalLayout;  // the start's probe ran before the dialog
    if (GameFoldersFound(state_.found)) MakeGameFolderResources();
    if (log_) {
        log_->WriteLine(DialogLogHeaderLine());
        for (const std::string& line : FoundLines(state_.found, state_.texts.languageIndex)) log_->WriteLine(line);
    }
    // Texts are loaded only when a game key was found; otherwise the template's "About" stays.
    const std::string& aboutText = state_.texts.Text(TextId::AboutText);
    if (!aboutText.empty()) m_aboutButton.SetText(aboutText);
    if (gameComplete) {
        ArrangeNormalLayout();
    } else {
        ArrangeNotFoundLayout();
    }
    return true;
}

void CSetupDlg::AddAboutMenuEntry() {
    const std::string text = services_.resources.String(IDS_ABOUTBOX);
    if (!text.empty()) window_->AppendSystemMenuEntry(IDM_ABOUTBOX, text);
}

void CSetupDlg::CreateFonts() {
    kit_.titleFont = CreateBoldFont(*graphics_, ScalePixels(kTitleFontSize, kit_.dpi));
    kit_.badgeFont = CreateBoldFont(*graphics_, ScalePixels(kBadgeFontSize, kit_.dpi));
}

// What the run draws with, made only where the start found the game's folders.
void CSetupDlg::MakeGameFolderResources() {
    kit_.memorySurface = graphics_->MakeSurface();
    kit_.progressRect = {kBar.left, kBar.top, kBar.left, kBar.bottom};  // empty until the first picture
    CreateBrushes();
}

void CSetupDlg::CreateBrushes() {
    kit_.accentBrush = graphics_->MakeBrush(kit_.palette.accent);
    kit_.backgroundBrush = graphics_->MakeBrush(kit_.palette.background);
}

// The painted figures, fonts and pens follow the display's scale; the files written do not.
void CSetupDlg::OnDpiChanged(int dpi) {
    kit_.dpi = dpi;
    MakePens(kit_, *graphics_);
    CreateFonts();
}

bool CSetupDlg::OnPaletteChanged(const Palette& palette) {
    if (palette == kit_.palette) return false;
    kit_.palette = palette;
    MakePens(kit_, *graphics_);
    // The brushes exist only where the start found the game's folders.
    if (kit_.accentBrush) CreateBrushes();
    return true;
}

void CSetupDlg::ArrangeNormalLayout() {
    m_gamesLabel.SetText(state_.texts.Text(TextId::ForGamesText));
    window_->SetCaption(state_.texts.Text(TextId::TitleText));
    m_okButton.SetText(state_.texts.Text(TextId::InstallText));
    m_cancelButton.SetText(state_.texts.Text(TextId::CancelText));
    m_messageLabel.SetText(state_.texts.Text(TextId::IntroText));
    m_folderLabel.SetText(state_.texts.Text(TextId::FolderLabelText));
    m_folderValue.SetText(state_.found.picturesFolder);
    m_requiredLabel.SetText(RequiredSpaceLine(state_.texts));
    m_availableLabel.SetText(AvailableLineWithWarning(state_.texts, state_.found, state_.texts.languageIndex));
    m_webAddressField.Hide();
}

// Fixed texts in every language: the game is missing, whatever the texts loaded.
void CSetupDlg::ArrangeNotFoundLayout() {
    state_.run.normalLayout = false;
    const NotFoundTexts& texts = NotFoundLayoutTexts();
    window_->SetCaption(texts.title);
    m_messageLabel.SetText(texts.english);
    m_folderLabel.Place(kNotFoundSentence.x, kNotFoundSentence.y, kNotFoundSentence.width, kNotFoundSentence.height);
    m_folderLabel.SetText(texts.russian);
    m_cancelButton.SetText(texts.button);
    m_webAddressField.SetText(texts.webAddress);
    m_requiredLabel.SetText(texts.downloadSentence);
    MoveEach(kNotFoundMoves, true);
    m_folderValue.Hide();
    m_availableLabel.Show();
    m_okButton.Hide();
}

// Only the side picture with its thumbnails, the games list, the outcome and Exit stay: the done
// sentence with Exit under it, or what went wrong over the room the space lines left.
void CSetupDlg::ArrangeAfterRun() {
    if (AllFilesWritten(state_.run)) {
        HideReadyDetails();
        m_messageLabel.SetText(state_.texts.Text(TextId::DoneText));
        MoveEach(kDoneMoves);
    } else {
        ShowLongMessage(FinishedMessage(state_.run, state_.texts.languageIndex));
        MoveEach(kOutcomeMoves);
    }
    ShowExit();
}

void CSetupDlg::HideReadyDetails() {
    for (const DialogControl* control :
         {&m_folderLabel, &m_folderValue, &m_requiredLabel, &m_availableLabel, &m_okButton, &m_aboutButton}) {
        control->Hide();
    }
}

void CSetupDlg::ShowLongMessage(const std::string& text) {
    HideReadyDetails();
    m_messageLabel.Place(kLongMessage.x, kLongMessage.y, kLongMessage.width, kLongMessage.height);
    m_messageLabel.SetText(text);
}

void CSetupDlg::MoveEach(const ControlMove* moves, std::size_t count, bool show) {
    for (std::size_t i = 0; i < count; ++i) {
        window_->MoveControl(moves[i].id, moves[i].x, moves[i].y);
        if (show) window_->ShowControl(moves[i].id, true);
    }
}

void CSetupDlg::ShowExit() {
    m_cancelButton.Enable();
    m_cancelButton.Show();
    m_cancelButton.SetText(state_.texts.Text(TextId::ExitText));
    window_->FocusDialog();
    m_cancelButton.Focus();
}

void CSetupDlg::OnPaint(Canvas& canvas) {
    if (window_->IsMinimised()) {
        window_->PaintMinimised();
        return;
    }
    PaintProgressOn(kit_, state_.texts, state_.run.progressFraction, canvas, kNoThumbnail, PaintMode::Decorations);
    if (state_.run.finished) state_.run.installing = false;
}

// While the run goes no command of the window menu runs: moving, sizing or the About box would
// each take the user's input in a loop of their own.
bool CSetupDlg::OnSysCommand(unsigned commandId) {
    if (Running()) return true;
    if ((commandId & ~0xFu) != IDM_ABOUTBOX) return false;
    window_->ShowAbout();
    return true;
}

void CSetupDlg::OnAboutButton() { window_->ShowAbout(); }

// Each resource once, the surface before the picture it may still hold. Those of the game
// folder exist only when the folders were found; releasing an empty one does nothing.
void CSetupDlg::OnDestroy() {
    kit_.memorySurface.reset();
    kit_.pictureBitmap.reset();
    kit_.accentBrush.reset();
    kit_.backgroundBrush.reset();
    kit_.titleFont.reset();
    kit_.badgeFont.reset();
    kit_.badgePen.reset();
    kit_.framePen.reset();
}

