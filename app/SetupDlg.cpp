#include "app/SetupDlg.h"

#include "app/StartSequence.h"

namespace {

constexpr int kTitleFontSize = 10;
constexpr int kBadgeFontSize = 40;
constexpr int kBoldWeight = 700;

// Bold, as tall as wide; the older face when the platform lacks the first.
std::unique_ptr<Font> CreateBoldFont(Graphics& graphics, int size) {
    std::unique_ptr<Font> font = graphics.CreateFont({size, kBoldWeight, "MS Sans Serif"});
    if (!font) font = graphics.CreateFont({size, kBoldWeight, "Helv"});
    return font;
}

// The drawing resources the probe asks for, created through the dialog's graphics.
class DialogStartResources : public StartResources {
public:
    DialogStartResources(SetupStateRecord& state, Graphics& graphics) : state_(state), graphics_(graphics) {}
    void CreateMemorySurface() override { state_.memorySurface = graphics_.CreateMemorySurface(); }
    void CreateBrushes() override {
        state_.redBrush = graphics_.CreateSolidBrush(kRed);
        state_.whiteBrush = graphics_.CreateSolidBrush(kWhite);
    }

private:
    SetupStateRecord& state_;
    Graphics& graphics_;
};

}  // namespace

CSetupDlg::CSetupDlg(SetupStateRecord& state, Services& services) : state_(state), services_(services) {}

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
    AddAboutMenuEntry();
    window_->SetIcons();
    state_.waitCursor = window_->LoadWaitCursor();
    CreateFonts();
    m_sidePicture.Move(state_.originX, state_.originY);
    m_sidePicture.Show();

    DialogStartResources resources(state_, *graphics_);
    const bool gameComplete = RunStartProbe(state_, services_, resources);
    // Texts are loaded only when a game key was found; otherwise the template's "About" stays.
    const std::string& aboutText = state_.Text(TextId::AboutText);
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
    state_.titleFont = CreateBoldFont(*graphics_, kTitleFontSize);
    state_.badgeFont = CreateBoldFont(*graphics_, kBadgeFontSize);
}

void CSetupDlg::OnSysCommand(unsigned commandId, std::intptr_t param) {
    if ((commandId & ~0xFu) == IDM_ABOUTBOX) {
        window_->RunAboutBox();
    } else {
        window_->DefaultSysCommand(commandId, param);
    }
}

void CSetupDlg::OnAboutButton() { window_->RunAboutBox(); }

// Each resource once, the surface before the picture it may still hold. Those of the game
// folder exist only when the folders were found; releasing an empty one does nothing.
void CSetupDlg::OnDestroy() {
    state_.memorySurface.reset();
    state_.pictureBitmap.reset();
    state_.redBrush.reset();
    state_.whiteBrush.reset();
    state_.titleFont.reset();
    state_.badgeFont.reset();
    state_.badgePen.reset();
    state_.framePen.reset();
}
