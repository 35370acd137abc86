/*
 * Turns the dialog's state into what a screen reader finds: a list of readable children, and a
 * role, name, value and rectangle for each painted one. ReadableChildren filters one fixed reading
 * order, asking the caller's callback about controls and DescribePainted about painted items, so
 * the list and the descriptions agree on what is visible. AccessibleChildId gives positions in
 * that list, which shift as items come and go, so an id holds only for the state its list was
 * built from.
 */
#include "app/AccessibleItems.h"

#include <algorithm>

#include "app/DialogDescription.h"
#include "app/RunOutcome.h"
#include "app/RunPhase.h"
#include "core/DisplayScale.h"
#include "install/InstallPlan.h"

namespace {

// Whole division: GridArea reaches the last thumbnail only while the picture count is a multiple
// of kThumbColumns.
constexpr int kThumbRows = static_cast<int>(kPictureCount) / kThumbColumns;

AccessibleChild Painted(PaintedItem item) { return {0, item}; }
// The painted field is only filler here; a nonzero controlId decides.
AccessibleChild Control(int id) { return {id, PaintedItem::TitleLine}; }

// A text drawn centred on its anchor, one title font high: the widest band around the anchor
// that stays inside the frame.
IntRect CentredLine(PixelPoint anchor) {
    // The nearer side of the frame sets the half width. For kTitleAnchor at x 440 the distances
    // are 174 and 183, so the band runs from 266 to 614.
    const int half = std::min(anchor.x - kFrame.left, kFrame.right - anchor.x);
    return {anchor.x - half, anchor.y, anchor.x + half, anchor.y + kTitleFontSize};
}

IntRect GridArea(int dpi) {
    const IntRect first = GridCell(kGridOrigin.x, kGridOrigin.y, kThumbSize, 0, 0, dpi);
    const IntRect last = GridCell(kGridOrigin.x, kGridOrigin.y, kThumbSize, kThumbColumns - 1, kThumbRows - 1, dpi);
    return {first.left, first.top, last.right, last.bottom};
}

AccessibleElement TextLine(const SetupTexts& texts, int dpi, TextId text, PixelPoint anchor) {
    const std::string& shown = texts.Text(text);
    return {AccessibleRole::StaticText, shown, "", ScaleRect(CentredLine(anchor), dpi), !shown.empty()};
}

// The bar shows while the run paints it, and after a stop until the dialog shows the stop (the
// error box is up over it); the end of a run clears it, whole or stopped. It is named for what it
// measures: the installation the dialog's title names.
AccessibleElement Bar(const SetupStateRecord& state, int dpi) {
    const RunTally& tally = state.run;
    const RunPhase phase = PhaseOf(tally);
    const bool painted = tally.picturesDone > 0 &&
                         (phase == RunPhase::Installing || (phase == RunPhase::Stopped && !tally.stopShown));
    return {AccessibleRole::ProgressBar, state.texts.Text(TextId::TitleText), std::to_string(BarPercent(tally)) + "%",
            ScaleRect(kBar, dpi), painted};
}

}  // namespace

std::vector<AccessibleChild> ReadableChildren(const SetupStateRecord& state, const ControlShown& shown) {
    static const AccessibleChild kReadingOrder[] = {
        Painted(PaintedItem::ThumbnailGrid), Control(IDC_GAMES_LABEL),     Painted(PaintedItem::Badge),
        Painted(PaintedItem::TitleLine),     Painted(PaintedItem::CountLine), Control(IDC_MESSAGE_LABEL),
        Control(IDC_FOLDER_LABEL),           Control(IDC_FOLDER_VALUE),    Control(IDC_REQUIRED_LABEL),
        Control(IDC_AVAILABLE_LABEL),        Control(IDC_WEB_ADDRESS),     Painted(PaintedItem::Bar),
        Control(kOkButtonId),                Control(kCancelButtonId),     Control(IDC_ABOUT_BUTTON),
    };
    std::vector<AccessibleChild> children;
    for (const AccessibleChild& child : kReadingOrder) {
        // Whether an item is painted does not depend on the scale.
        const bool readable =
            child.controlId != 0 ? shown(child.controlId) : DescribePainted(state, kBaseDpi, child.painted).visible;
        if (readable) children.push_back(child);
    }
    return children;
}

// The controlId test is needed because Control() fills painted with TitleLine. Before the first
// thumbnail, with the games label shown, the list begins label, badge, title: the title's id is 3,
// and without the test the label would match and give 1.
int AccessibleChildId(const std::vector<AccessibleChild>& children, PaintedItem item) {
    const auto found = std::find_if(children.begin(), children.end(), [item](const AccessibleChild& child) {
        return child.controlId == 0 && child.painted == item;
    });
    return found == children.end() ? 0 : static_cast<int>(found - children.begin()) + 1;
}

AccessibleElement DescribePainted(const SetupStateRecord& state, int dpi, PaintedItem item) {
    switch (item) {
        case PaintedItem::TitleLine: return TextLine(state.texts, dpi, TextId::TitleText, kTitleAnchor);
        case PaintedItem::CountLine: return TextLine(state.texts, dpi, TextId::CountText, kCountAnchor);
        case PaintedItem::Badge:  // every paint draws it, in every layout
            return {AccessibleRole::Graphic, std::to_string(kBadgeNumber), "", ScaleRect(kBadgeCircle, dpi), true};
        case PaintedItem::ThumbnailGrid:
            return {AccessibleRole::Graphic,
                    std::to_string(state.run.picturesDone) + " / " + std::to_string(kPictureCount), "",
                    GridArea(dpi), state.run.picturesDone > 0};
        case PaintedItem::Bar: return Bar(state, dpi);
    }
    return {};
}

// Clamping keeps the result within 0 to 100, and multiplying first keeps the share from vanishing
// in the whole division. With 70 pictures, 69 done would give 6900 / 70 = 98, so 100 means all of
// them.
int BarPercent(const RunTally& tally) {
    const int done = std::clamp(tally.picturesDone, 0, static_cast<int>(kPictureCount));
    return done * 100 / static_cast<int>(kPictureCount);
}

std::string ExitDescription(const SetupStateRecord& state) {
    switch (PhaseOf(state.run)) {
        case RunPhase::Stopped:
            return state.run.stopShown ? StoppedMessage(state.run, state.texts.languageIndex) : "";
        case RunPhase::Settling:
        case RunPhase::Done: return FinishedMessage(state.run, state.texts.languageIndex);
        default: return "";
    }
}

const std::vector<int>& ControlsAnsweredHere() {
    static const std::vector<int> controls = {kCancelButtonId, IDC_SIDE_PICTURE};
    return controls;
}

bool NamelessControl(int controlId) { return controlId == IDC_SIDE_PICTURE; }

std::string ControlDescription(const SetupStateRecord& state, int controlId) {
    return controlId == kCancelButtonId ? ExitDescription(state) : "";
}

// Compares with the last percent announced, not the last one seen, so small steps add up: from 0,
// 4 is not due, 5 is, 9 is not and 10 is. The second test lets 100 through after, say, 97, and
// only once. A falling percent does not lower announced_, so a second run needs a fresh announcer.
bool ProgressAnnouncer::Due(int percent) {
    const bool due = percent >= announced_ + kStepPercent || (percent == 100 && announced_ != 100);
    if (due) announced_ = percent;
    return due;
}
