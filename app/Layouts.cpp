/*
 * Fills, places and hides the dialog's controls for its three situations: ready to install, no
 * complete game, and run over. OnInitDialog chooses between the first two by the start probe's
 * result, so the controls must already be bound to a window.
 */
#include "app/SetupDlg.h"
#include "probe/SpaceText.h"
#include "texts/TextTable.h"

// Needs the start probe to have run, since the texts, the folder and the space figures all come
// from state_.
void CSetupDlg::ArrangeNormalLayout() {
    m_gamesLabel.SetText(state_.Text(TextId::ForGamesText));
    window_->SetCaption(state_.Text(TextId::TitleText));
    m_okButton.SetText(state_.Text(TextId::InstallText));
    m_cancelButton.SetText(state_.Text(TextId::CancelText));
    m_messageLabel.SetText(state_.Text(TextId::IntroText));
    m_folderLabel.SetText(state_.Text(TextId::FolderLabelText));
    m_folderValue.SetText(state_.picturesFolder);
    m_requiredLabel.SetText(RequiredSpaceLine(state_));
    m_availableLabel.SetText(AvailableSpaceLine(state_));
    m_webAddressField.Hide();
}

// Fixed texts in every language: the game is missing, whatever the texts loaded.
void CSetupDlg::ArrangeNotFoundLayout() {
    state_.normalLayout = false;
    window_->SetCaption(kNotFoundTitle);
    m_messageLabel.SetText(kNotFoundEnglish);
    // The labels are reused here: the folder label carries the Russian text and the required-space
    // label the download sentence.
    m_folderLabel.SetText(kNotFoundRussian);
    m_cancelButton.SetText(kNotFoundButton);
    m_webAddressField.SetText(kMakerWebAddress);
    m_requiredLabel.SetText(kDownloadSentence);
    m_cancelButton.Move(375, 302);
    m_cancelButton.Show();
    m_aboutButton.Move(465, 302);
    m_aboutButton.Show();
    m_messageLabel.Move(291, 166);
    m_messageLabel.Show();
    m_folderValue.Hide();
    m_availableLabel.Show();
    m_okButton.Hide();
}

// Only the side picture with its thumbnails, the games list, the done sentence and Exit stay.
void CSetupDlg::ArrangeAfterRun() {
    m_messageLabel.SetText(state_.Text(TextId::DoneText));
    for (const DialogControl* control :
         {&m_folderLabel, &m_folderValue, &m_requiredLabel, &m_availableLabel, &m_okButton, &m_aboutButton}) {
        control->Hide();
    }
    // Enabled and shown before Focus below, because a disabled or hidden control cannot take the
    // keyboard focus.
    m_cancelButton.Enable();
    m_cancelButton.Move(410, 200);
    m_cancelButton.Show();
    m_cancelButton.SetText(state_.Text(TextId::ExitText));
    window_->FocusDialog();
    m_cancelButton.Focus();
}
