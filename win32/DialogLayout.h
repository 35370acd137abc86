#pragma once
#include "res/resource.h"

// Where every control of the two dialogs sits, in client-area pixels: the templates' dialog
// units converted at 1.5 px across and 1.625 px down. The host places the controls from these
// figures so the layout holds whatever the dialog font's metrics.
struct ControlPlace {
    int id;
    int x;
    int y;
    int width;
    int height;
};

constexpr int kMainClientWidth = 629;
constexpr int kMainClientHeight = 453;

constexpr ControlPlace kMainDialogPlaces[] = {
    {1, 323, 301, 75, 22},                      // OK
    {2, 411, 301, 75, 22},                      // Cancel
    {IDC_MESSAGE_LABEL, 291, 158, 327, 40},
    {IDC_FOLDER_LABEL, 291, 197, 327, 14},
    {IDC_REQUIRED_LABEL, 291, 226, 327, 15},    // the space lines: as wide as the message, so
    {IDC_AVAILABLE_LABEL, 291, 255, 327, 15},   // a 10-digit figure shows in every language
    {IDC_FOLDER_VALUE, 438, 197, 180, 39},
    {IDC_WEB_ADDRESS, 291, 255, 150, 20},      // wider than the template: the address is 143 px
    {IDC_SIDE_PICTURE, 2, 0, 259, 444},         // the picture's own size; moved to (5, 5) at start
    {IDC_ABOUT_BUTTON, 500, 301, 88, 22},      // wider than the template: the Ukrainian text is 82 px
    {IDC_GAMES_LABEL, 290, 44, 147, 65},
};

constexpr int kAboutClientWidth = 380;
constexpr int kAboutClientHeight = 107;

constexpr ControlPlace kAboutDialogPlaces[] = {
    {IDC_ABOUT_ICON, 17, 28, 32, 32},           // the icon's own size
    {IDC_ABOUT_TITLE, 60, 16, 216, 13},
    {IDC_ABOUT_NOTICE1, 60, 42, 206, 13},
    {1, 290, 16, 75, 23},                       // OK
    {IDC_ABOUT_NOTICE2, 60, 68, 189, 13},
};
