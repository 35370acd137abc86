#include "win32/AboutBox.h"

#include <iterator>

AboutBox::AboutBox(const DialogColours& colours)
    : ModalDialog({IDD_ABOUTBOX, kAboutClientWidth, kAboutClientHeight, kAboutDialogPlaces,
                   std::size(kAboutDialogPlaces)},
                  colours) {}

bool AboutBox::OnInitDialog() {
    fonts_.FitTexts(Window(), Font(), Dpi());
    return true;
}

void AboutBox::OnDpiChanged() { fonts_.FitTexts(Window(), Font(), Dpi()); }
