// Prints the dialog's description for the shell tests: "value NAME N" for each figure and
// "row TABLE id x y [width height]" for each row of each table. Fails when a table is empty,
// so that a reader never checks against nothing.
#include <cstddef>
#include <cstdio>
#include <iterator>

#include "app/DialogDescription.h"

namespace {

bool failed = false;

void Value(const char* name, int value) { std::printf("value %s %d\n", name, value); }

void Box(const char* name, const PixelBox& box) {
    std::printf("value %sLeft %d\nvalue %sTop %d\nvalue %sRight %d\nvalue %sBottom %d\n", name, box.left, name,
                box.top, name, box.right, name, box.bottom);
}

void Point(const char* name, const PixelPoint& point) {
    std::printf("value %sX %d\nvalue %sY %d\n", name, point.x, name, point.y);
}

void Row(const char* table, const ControlPlace& place) {
    std::printf("row %s %d %d %d %d %d\n", table, place.id, place.x, place.y, place.width, place.height);
}

void Row(const char* table, const ControlMove& move) {
    std::printf("row %s %d %d %d\n", table, move.id, move.x, move.y);
}

template <typename T>
void Table(const char* name, const T* rows, std::size_t count) {
    if (count == 0) {
        std::fprintf(stderr, "dialog_description: the table %s has no rows\n", name);
        failed = true;
    }
    for (std::size_t i = 0; i < count; ++i) Row(name, rows[i]);
}

#define TABLE(name) Table(#name, name, std::size(name))
#define VALUE(name) Value(#name, name)

}  // namespace

int main() {
    VALUE(kMainClientWidth);
    VALUE(kMainClientHeight);
    VALUE(kAboutClientWidth);
    VALUE(kAboutClientHeight);
    Box("kBar", kBar);
    VALUE(kBarLength);
    VALUE(kClearBarExtra);
    Point("kGridOrigin", kGridOrigin);
    VALUE(kThumbSize);
    VALUE(kThumbColumns);
    Box("kFrame", kFrame);
    Box("kBadgeCircle", kBadgeCircle);
    VALUE(kBadgePenWidth);
    Point("kBadgeNumberAnchor", kBadgeNumberAnchor);
    Point("kTitleAnchor", kTitleAnchor);
    Point("kCountAnchor", kCountAnchor);
    TABLE(kMainDialogPlaces);
    TABLE(kAboutDialogPlaces);
    TABLE(kStartMoves);
    TABLE(kNotFoundMoves);
    TABLE(kDoneMoves);
    TABLE(kOutcomeMoves);
    Table("kLongMessage", &kLongMessage, 1);
    return failed ? 1 : 0;
}
