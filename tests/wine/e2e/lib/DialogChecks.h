#pragma once
// What the main dialog and the About box must show in each state, at the run's display scale:
// places from the program's table (through Places.h) with each state's changes, texts from
// ExpectedTexts.h, pixels from Oracle.h.
#include <string>
#include <vector>

#include "tests/wine/e2e/lib/ExpectedTexts.h"
#include "tests/wine/e2e/lib/Image.h"
#include "tests/wine/e2e/lib/SetupRun.h"

// A 96-dpi figure at the scale, rounded halves away from zero.
int Px(int pixels, int dpi);
Area ScaledArea(int x, int y, int width, int height, int dpi);

// One control's expected state: its place at 96 dpi, visible and enabled.
struct Expected {
    int id;
    bool visible;
    bool enabled;
    int x, y, width, height;
};
// A change to the table's row: shown and enabled, and a place (-1: the table's).
struct Change {
    int id;
    bool visible;
    bool enabled;
    int x = -1, y = -1, width = -1, height = -1;
};
enum class Table { Main, About };
std::vector<Expected> Layout(Table table, const std::vector<Change>& changes);

// Each state's changes to the main table; the side picture moves to its frame's corner at start.
std::vector<Change> NormalChanges();
std::vector<Change> NotFoundChanges();
std::vector<Change> DoneChanges();
std::vector<Change> OutcomeChanges();  // after a run that was not all success
// A control's place in the ready layout, and a thumbnail's cell, at the scale.
Area ControlArea(int id, int dpi);
Area ThumbCell(int n);  // at 96 dpi

void ExpectPlaces(const Look& look, const std::vector<Expected>& rows, int dpi);
void ExpectClient(const Look& look, int width, int height, int dpi);
void ExpectText(const Look& look, int id, const std::string& text);
void ExpectFocus(const Look& look, int id);
void ExpectCentred(const Look& inner, const RECT& outer);
RECT ScreenRect();

void ExpectNormalLayout(const Look& look, const LanguageTexts& t, const std::string& pictures, int dpi);
void ExpectNotFoundLayout(const Look& look, const std::string& language, int dpi);
void ExpectDoneLayout(const Look& look, const LanguageTexts& t, int dpi);
// The message starts with head and ends with tail (the system's reason between) and its last
// line is above the label's bottom.
void ExpectOutcomeLayout(const Look& look, const LanguageTexts& t, const std::string& head, const std::string& tail);
void ExpectAvailableLine(const Look& look, const LanguageTexts& t, const std::string& pictures);

// Pixels.
void ExpectPixel(const Look& look, int x, int y, Rgb colour);
// The colours the dialog paints in: its own, or a high-contrast scheme's.
struct DrawnColours {
    Rgb background = kWhiteRgb;
    Rgb text = kBlackRgb;    // the painted texts and the frame
    Rgb accent = kRedRgb;    // the badge and the bar
};
void ExpectDecorations(const Look& look, bool painted, int dpi, const DrawnColours& colours = {});
void ExpectGlyphs(const Look& look, const Area& area, const std::string& what);
void ExpectTextsDrawn(const Look& look, int dpi);
// Three small squares repainted one after another (as windows passing over the dialog make it),
// then the whole client area: each time the painted half is pixel for pixel as the look shows it.
void ExpectRepaintsKeepPixels(const Look& look, Evidence& evidence, int dpi);
void ExpectSidePicture(const Look& look, int dpi);
void ExpectThumbnails(const Look& look, int dpi);
void ExpectBarWhite(const Look& look, int dpi);
void ExpectProgress(const Look& look, int drawn);
void ExpectIcon(const Image& image, const std::string& name, int x, int y, int size);

// Files.
struct PlanFile {
    int strip;
    std::string name;  // pi0849tamo
};
std::vector<PlanFile> PlanFiles();
std::string ListFileName(int group);
std::string ListFileContent(int group);
// All 84 pictures and 4 lists in the folder and nothing else; the picture named kept (if any)
// is the older file that was there.
void ExpectPicturesInstalled(const std::string& folder, const std::string& kept = {},
                             const std::string& keptContent = {});
