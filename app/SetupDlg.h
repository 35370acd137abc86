#pragma once
#include <cstdint>
#include <exception>
#include <string>

#include "app/AccessibleItems.h"
#include "app/DialogControl.h"
#include "app/DialogDescription.h"
#include "app/DrawingKit.h"
#include "app/InstallLog.h"
#include "core/Services.h"
#include "core/SetupState.h"
#include "install/InstallRun.h"
#include "seams/DialogWindow.h"
#include "seams/Drawing.h"
#include "res/resource.h"

// The dialog's handlers, over the window and drawing seams. The platform's dialog host creates
// the window from template 102, calls Attach, then OnInitDialog, and routes every message to
// the handler of the same name.
class CSetupDlg : private InstallView {
public:
    // log, when given, hears what the start found and each file, as the unattended log does.
    CSetupDlg(SetupStateRecord& state, DrawingKit& kit, Services& services, LogSink* log = nullptr);

    void Attach(DialogWindow& window, Graphics& graphics);

    bool OnInitDialog();
    void OnOK();
    void OnCancel();
    // Inside the host's paint request, after the background was erased: the frame and the painted
    // texts and badge go onto canvas, the request's context, so that they land only where it erased.
    void OnPaint(Canvas& canvas);
    // True when the command was the dialog's own (About); any other gets the system's handling.
    bool OnSysCommand(unsigned commandId);
    void OnAboutButton();
    // After the side picture painted itself over area (client pixels): the thumbnails the run
    // showed there go on again.
    void OnSidePicturePainted(const IntRect& area);
    void OnDestroy();
    // The host calls this when the dialog's display scale is known or changes (dots per inch).
    void OnDpiChanged(int dpi);
    // The host calls this when the system's colours change; true when the dialog's palette
    // changed with them (high contrast switched), its pens and brushes then made anew.
    bool OnPaletteChanged(const Palette& palette);
    // The one path of a stopped run: a FileError from the run comes here from OnOK, and any
    // other error that left OnOK from the host, after its own box. The tally keeps the error,
    // a file error's box shows, the log hears of it, and the dialog stays closable, saying so.
    void OnRunStopped(const std::exception_ptr& error = nullptr);
    // True while OK would start the run: what /SILENT presses at once.
    bool ReadyToInstall() const;
    // After /SILENT's run: the outcome stays up long enough to be read, then the dialog closes
    // as Exit does.
    void CloseAfterShowingOutcome();
    // True once the platform made the window and the start ran.
    bool Started() const { return started_; }

    void PaintProgress(int index, PaintMode mode);
    void InstallAllPictures();
    const SetupStateRecord& State() const { return state_; }  // what the accessible objects read,
    const DrawingKit& Kit() const { return kit_; }            // at the kit's scale

private:
    // InstallView
    void SelectStrip(int stripNumber) override;
    void PaintThumbnail(int index) override;
    void FileAttempted(const std::string& path, WriteOutcome outcome, std::uint32_t openError) override;
    std::function<void()> AnswerWhileWaiting() override;

    void BindControls(DialogWindow& window);
    void AddAboutMenuEntry();
    void CreateFonts();
    void MakeGameFolderResources();
    void CreateBrushes();
    void ArrangeNormalLayout();
    void ArrangeNotFoundLayout();
    void RunInstallCommand();
    void ArrangeAfterRun();
    void HideReadyDetails();
    void ShowLongMessage(const std::string& text);
    void MoveEach(const ControlMove* moves, std::size_t count, bool show);
    template <std::size_t N>
    void MoveEach(const ControlMove (&moves)[N], bool show = false) { MoveEach(moves, N, show); }
    void ShowExit();
    void AnnounceProgress();
    void ShowStrip(int stripNumber);
    bool Running() const;

    SetupStateRecord& state_;
    DrawingKit& kit_;
    Services& services_;
    LogSink* log_;
    DialogWindow* window_ = nullptr;
    Graphics* graphics_ = nullptr;
    bool started_ = false;

    DialogControl m_gamesLabel{IDC_GAMES_LABEL};
    DialogControl m_aboutButton{IDC_ABOUT_BUTTON};
    DialogControl m_sidePicture{IDC_SIDE_PICTURE};
    DialogControl m_webAddressField{IDC_WEB_ADDRESS};
    DialogControl m_folderValue{IDC_FOLDER_VALUE};
    DialogControl m_requiredLabel{IDC_REQUIRED_LABEL};
    DialogControl m_folderLabel{IDC_FOLDER_LABEL};
    DialogControl m_messageLabel{IDC_MESSAGE_LABEL};
    DialogControl m_cancelButton{kCancelButtonId};
    DialogControl m_okButton{kOkButtonId};
    DialogControl m_availableLabel{IDC_AVAILABLE_LABEL};
    ProgressAnnouncer progressAnnouncer_;
};
