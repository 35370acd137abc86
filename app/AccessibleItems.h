#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/SetupState.h"
#include "seams/Drawing.h"

// What a screen reader finds in the main dialog: its controls, each read through the system's own
// object for it, and the items the dialog paints itself, as simple elements of the dialog.

enum class AccessibleRole { StaticText, Graphic, ProgressBar };

enum class PaintedItem { TitleLine, CountLine, Badge, ThumbnailGrid, Bar };

// One child of the dialog's client area: a control (controlId) or a painted item.
struct AccessibleChild {
    int controlId = 0;  // 0: the painted item
    PaintedItem painted = PaintedItem::TitleLine;
};

// A painted item as a reader gets it. Texts are UTF-8; location is in client pixels at the
// display's scale (dpi); an item is invisible where nothing of it is painted.
struct AccessibleElement {
    AccessibleRole role = AccessibleRole::StaticText;
    std::string name;
    std::string value;  // empty: the element has none
    IntRect location;
    bool visible = false;
};

// Whether the window shows the control with something to read: visible, with a text.
using ControlShown = std::function<bool(int controlId)>;

// What a reader finds now, in reading order (top to bottom, left to right, as the dialog shows
// it): the painted items that are painted and the controls the window shows. The side picture
// is left out: it only decorates, and the grid takes its place once there are thumbnails. A
// child's id is its place in this list, from 1.
std::vector<AccessibleChild> ReadableChildren(const SetupStateRecord& state, const ControlShown& shown);
// The painted item's id among the children; 0 when it is not among them.
int AccessibleChildId(const std::vector<AccessibleChild>& children, PaintedItem item);

AccessibleElement DescribePainted(const SetupStateRecord& state, int dpi, PaintedItem item);

// The bar's value: the share of the pictures done, in whole percent rounded down.
int BarPercent(const RunTally& tally);

// What a reader hears at Exit besides its name: how the run ended, once the dialog shows it;
// empty before (also while the box that tells a stop is up).
std::string ExitDescription(const SetupStateRecord& state);

// The controls whose own objects say more or less than the system's: the button that becomes
// Exit tells the outcome, and the side picture, only decoration, has no name (its window text
// is its resource number).
const std::vector<int>& ControlsAnsweredHere();
bool NamelessControl(int controlId);
std::string ControlDescription(const SetupStateRecord& state, int controlId);

// Tells when the bar has grown enough to be worth an event: every few percent and at 100.
class ProgressAnnouncer {
public:
    static constexpr int kStepPercent = 5;
    bool Due(int percent);

private:
    int announced_ = 0;
};
