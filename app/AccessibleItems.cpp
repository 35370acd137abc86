#include "app/AccessibleItems.h"

#include <algorithm>

#include "app/RunOutcome.h"
#include "core/DisplayScale.h"
#include "install/InstallPlan.h"
#include "res/resource.h"

namespace {

// Where the painter draws, at 96 dpi.
constexpr int kFrameLeft = 266;
constexpr int kFrameRight = 623;
constexpr int kTitleX = 440;
constexpr int kTitleY = 115;
constexpr int kCountX = 445;
constexpr int kCountY = 132;
constexpr int kTextLineHeight = 10;  // the title font's size
constexpr IntRect kBadgeCircle = {550, 50, 600, 100};
constexpr int kThumbSize = 37;
constexpr int kThumbColumns = 7;
constexpr int kThumbRows = static_cast<int>(kPictureCount) / kThumbColumns;
constexpr int kBarHeight = 10;
constexpr char kBadgeName[] = "9";

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;

AccessibleChild Painted(PaintedItem item) { return {0, item}; }
AccessibleChild Control(int id) { return {id, PaintedItem::TitleLine}; }

// A text drawn centred on x: the widest band around x that stays inside the frame.
IntRect CentredLine(int x, int y) {
    const int half = std::min(x - kFrameLeft, kFrameRight - x);
    return {x - half, y, x + half, y + kTextLineHeight};
}

IntRect GridArea(const SetupStateRecord& state) {
    const IntRect first = GridCell(state.originX, state.originY, kThumbSize, 0, 0, state.dpi);
    const IntRect last =
        GridCell(state.originX, state.originY, kThumbSize, kThumbColumns - 1, kThumbRows - 1, state.dpi);
    return {first.left, first.top, last.right, last.bottom};
}

AccessibleElement TextLine(const SetupStateRecord& state, TextId text, int x, int y) {
    const std::string& shown = state.Text(text);
    return {AccessibleRole::StaticText, shown, "", ScaleRect(CentredLine(x, y), state.dpi), !shown.empty()};
}

// The bar shows while the run paints it; the run's end clears it.
AccessibleElement Bar(const SetupStateRecord& state) {
    const IntRect bar = {state.barLeft, state.barTop, state.barLeft + state.barLength, state.barTop + kBarHeight};
    const bool painted = state.picturesDone > 0 && !state.finished;
    return {AccessibleRole::ProgressBar, "", std::to_string(BarPercent(state)) + "%", ScaleRect(bar, state.dpi),
            painted};
}

}  // namespace

const std::vector<AccessibleChild>& AccessibleChildren() {
    static const std::vector<AccessibleChild> children = {
        Painted(PaintedItem::TitleLine), Painted(PaintedItem::CountLine), Painted(PaintedItem::Badge),
        Control(IDC_GAMES_LABEL),        Control(IDC_MESSAGE_LABEL),      Control(IDC_FOLDER_LABEL),
        Control(IDC_FOLDER_VALUE),       Control(IDC_REQUIRED_LABEL),     Control(IDC_AVAILABLE_LABEL),
        Control(IDC_WEB_ADDRESS),        Control(IDC_SIDE_PICTURE),       Painted(PaintedItem::ThumbnailGrid),
        Painted(PaintedItem::Bar),       Control(kOkButton),              Control(kCancelButton),
        Control(IDC_ABOUT_BUTTON),
    };
    return children;
}

int AccessibleChildId(PaintedItem item) {
    const std::vector<AccessibleChild>& children = AccessibleChildren();
    const auto found = std::find_if(children.begin(), children.end(), [item](const AccessibleChild& child) {
        return child.controlId == 0 && child.painted == item;
    });
    return static_cast<int>(found - children.begin()) + 1;
}

AccessibleElement DescribePainted(const SetupStateRecord& state, PaintedItem item) {
    switch (item) {
        case PaintedItem::TitleLine: return TextLine(state, TextId::TitleText, kTitleX, kTitleY);
        case PaintedItem::CountLine: return TextLine(state, TextId::CountText, kCountX, kCountY);
        case PaintedItem::Badge:  // every paint draws it, in every layout
            return {AccessibleRole::Graphic, kBadgeName, "", ScaleRect(kBadgeCircle, state.dpi), true};
        case PaintedItem::ThumbnailGrid:
            return {AccessibleRole::Graphic,
                    std::to_string(state.picturesDone) + " / " + std::to_string(kPictureCount), "",
                    GridArea(state), state.picturesDone > 0};
        case PaintedItem::Bar: return Bar(state);
    }
    return {};
}

int BarPercent(const SetupStateRecord& state) {
    const int done = std::clamp(state.picturesDone, 0, static_cast<int>(kPictureCount));
    return done * 100 / static_cast<int>(kPictureCount);
}

std::string ExitDescription(const SetupStateRecord& state) {
    if (state.runStopped) return StoppedMessage(state, state.languageIndex);
    if (state.finished) return FinishedMessage(state, state.languageIndex);
    return "";
}

bool ProgressAnnouncer::Due(int percent) {
    const bool due = percent >= announced_ + kStepPercent || (percent == 100 && announced_ != 100);
    if (due) announced_ = percent;
    return due;
}
