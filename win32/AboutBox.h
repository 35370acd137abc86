#pragma once
#include "win32/ModalDialog.h"

// Template 100: the program's name and the maker's notice; OK or Cancel closes it.
class AboutBox : public ModalDialog {
public:
    explicit AboutBox(const DialogColours& colours);
};
