#pragma once
#include "win32/ControlFonts.h"
#include "win32/ModalDialog.h"

// Template 100: the program's name and the maker's notice; OK or Cancel closes it. Its texts'
// fonts follow the display's scale as the main dialog's do.
class AboutBox : public ModalDialog {
public:
    explicit AboutBox(const DialogColours& colours);

protected:
    bool OnInitDialog() override;
    void OnDpiChanged() override;

private:
    ControlFonts fonts_;
};
