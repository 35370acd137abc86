#pragma once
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

// The children in reading order; a child's id is its place in this list, from 1.
const std::vector<AccessibleChild>& AccessibleChildren();
int AccessibleChildId(PaintedItem item);

AccessibleElement DescribePainted(const SetupStateRecord& state, int dpi, PaintedItem item);

// The bar's value: the share of the pictures done, in whole percent rounded down.
int BarPercent(const RunTally& tally);

// What a reader hears at Exit besides its name: how the run ended; empty before it ended.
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
