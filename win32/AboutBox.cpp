#include "win32/AboutBox.h"

#include <algorithm>
#include <iterator>

#include "core/DisplayScale.h"

AboutBox::AboutBox(const DialogColours& colours)
    : ModalDialog({IDD_ABOUTBOX, kAboutClientWidth, kAboutClientHeight, kAboutDialogPlaces,
                   std::size(kAboutDialogPlaces)},
                  colours) {}

bool AboutBox::OnInitDialog() {
    ShowIcon();
    fonts_.FitTexts(Window(), Font(), Dpi());
    return true;
}

void AboutBox::OnDpiChanged() {
    ShowIcon();
    fonts_.FitTexts(Window(), Font(), Dpi());
}

// The icon's own image for the size its place has at this scale (32 pixels at 96 dpi, 48 at
// 144), not the 32-pixel one the template loads and the control would stretch.
void AboutBox::ShowIcon() {
    const auto place = std::find_if(std::begin(kAboutDialogPlaces), std::end(kAboutDialogPlaces),
                                    [](const ControlPlace& p) { return p.id == IDC_ABOUT_ICON; });
    if (place == std::end(kAboutDialogPlaces)) return;
    const int size = ScalePixels(place->width, Dpi());
    OwnedIcon icon(static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0)));
    if (!icon) return;
    SendDlgItemMessageW(Window(), IDC_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon.Get()), 0);
    icon_ = std::move(icon);  // the image shown before is no longer in use
}
