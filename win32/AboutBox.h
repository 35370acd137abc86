#pragma once
#include "win32/ControlFonts.h"
#include "win32/Handles.h"
#include "win32/ModalDialog.h"

// Template 100: the program's icon, name and the maker's notice; OK or Cancel closes it. Its
// texts' fonts and its icon follow the display's scale as the main dialog's do.
class AboutBox : public ModalDialog {
public:
    explicit AboutBox(const DialogColours& colours);

protected:
    bool OnInitDialog() override;
    void OnDpiChanged() override;

private:
    void ShowIcon();

    ControlFonts fonts_;
    OwnedIcon icon_;  // the image of the icon at the current scale, while the control shows it
};
