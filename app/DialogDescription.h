#pragma once
#include "res/resource.h"
#include "seams/Drawing.h"

// The two dialogs as drawn at 96 dpi, in client-area pixels; the window shows every figure
// scaled by dpi/96. Each place and painted figure is written here once: the dialog's handlers,
// the painter, the platform's host, the test doubles and the Wine tests all read it.
// Header-only constants, so that any program can read it without linking the core.

constexpr int kOkButtonId = 1;  // the platform's OK and Cancel ids, also the dialog's end results
constexpr int kCancelButtonId = 2;

struct ControlPlace {
    int id;
    int x;
    int y;
    int width;
    int height;
};

struct ControlMove {  // size and stacking kept
    int id;
    int x;
    int y;
};

struct PixelPoint {
    int x;
    int y;
};

using PixelBox = IntRect;  // as the drawing calls take it: a fill or oval ends before right and bottom

// --- The painter's geometry.

constexpr PixelBox kBar = {291, 280, 601, 290};  // the full progress bar
constexpr int kBarLength = kBar.right - kBar.left;
constexpr int kClearBarExtra = 10;  // the white area that clears the bar reaches past a full one
constexpr PixelPoint kGridOrigin = {5, 5};  // the side picture's corner, the first thumbnail's too
constexpr int kThumbSize = 37;
constexpr int kThumbColumns = 7;
constexpr PixelBox kFrame = {266, 7, 623, 448};  // three sides; the left one stays open
constexpr int kFramePenWidth = 2;
constexpr PixelBox kBadgeCircle = {550, 50, 600, 100};
constexpr int kBadgePenWidth = 3;
constexpr int kBadgeNumber = 9;
// Painted texts are centred on their anchor's x, their top at its y.
constexpr PixelPoint kBadgeNumberAnchor = {575, 58};
constexpr PixelPoint kTitleAnchor = {440, 115};
constexpr PixelPoint kCountAnchor = {445, 132};
constexpr int kTitleFontSize = 10;  // bold, as tall as wide
constexpr int kBadgeFontSize = 40;

// --- The main dialog's ready layout: the template's dialog units converted at 1.5 px across and
// 1.625 px down, the host placing every control so the layout holds whatever the font's metrics.

constexpr int kMainClientWidth = 629;
constexpr int kMainClientHeight = 453;

constexpr ControlPlace kReadyMessage = {IDC_MESSAGE_LABEL, 291, 158, 327, 40};
// The row of the buttons, wider than the template: each text at full size, 3 px clear of the
// focus rectangle (the Ukrainian and Belarusian install texts are 72 px, the Ukrainian About 86).
constexpr ControlPlace kReadyCancel = {kCancelButtonId, 403, 301, 88, 22};

constexpr ControlPlace kMainDialogPlaces[] = {
    {kOkButtonId, 303, 301, 88, 22},
    kReadyCancel,
    kReadyMessage,
    // The message, the folder label and the space lines are paragraphs: each starts clearly more
    // than a line's gap below the one above, also under the Cyrillic introduction's three lines.
    {IDC_FOLDER_LABEL, 291, 205, 147, 28},     // up to the path; two lines, for the Cyrillic words at full size
    {IDC_REQUIRED_LABEL, 291, 240, 327, 15},    // the space lines: as wide as the message, so
    {IDC_AVAILABLE_LABEL, 291, 260, 327, 15},   // a 10-digit figure shows in every language
    {IDC_FOLDER_VALUE, 438, 205, 180, 39},
    {IDC_WEB_ADDRESS, 291, 260, 180, 20},      // wider than the template: the address is 170 px beside Cyrillic
    {IDC_SIDE_PICTURE, 2, 0, 259, 444},         // the picture's own size; moved at start
    {IDC_ABOUT_BUTTON, 503, 301, 102, 22},
    {IDC_GAMES_LABEL, 290, 44, 147, 65},
};

// --- What each later layout moves, in the order the dialog moves them.

// At start, whatever the layout.
constexpr ControlMove kStartMoves[] = {{IDC_SIDE_PICTURE, kGridOrigin.x, kGridOrigin.y}};

// No game found: the Russian sentence in the folder label, as wide as the message; each moved
// control is shown too.
constexpr ControlPlace kNotFoundSentence = {IDC_FOLDER_LABEL, 291, 197, 327, 28};
constexpr ControlMove kNotFoundMoves[] = {
    {kCancelButtonId, 363, 302},
    {IDC_ABOUT_BUTTON, 463, 302},
    {IDC_MESSAGE_LABEL, 291, 166},
};

// Every file written: Exit under the done sentence.
constexpr ControlMove kDoneMoves[] = {{kCancelButtonId, 403, 200}};

// Any other outcome, and a stopped run: the message over the room the space lines leave, down
// to a little above the bar. After a run Exit goes back to the row of the buttons; a stopped
// run never moved it from there.
constexpr int kLongMessageGap = 4;
constexpr ControlPlace kLongMessage = {IDC_MESSAGE_LABEL, kReadyMessage.x, kReadyMessage.y, kReadyMessage.width,
                                       kBar.top - kLongMessageGap - kReadyMessage.y};
constexpr ControlMove kOutcomeMoves[] = {{kCancelButtonId, kReadyCancel.x, kReadyCancel.y}};

// --- The About box.

constexpr int kAboutClientWidth = 380;
constexpr int kAboutClientHeight = 107;

constexpr ControlPlace kAboutDialogPlaces[] = {
    {IDC_ABOUT_ICON, 17, 28, 32, 32},           // the icon's own size
    {IDC_ABOUT_TITLE, 60, 16, 216, 13},
    {IDC_ABOUT_NOTICE1, 60, 42, 206, 13},
    {kOkButtonId, 290, 16, 75, 23},
    {IDC_ABOUT_NOTICE2, 60, 68, 189, 13},
};
