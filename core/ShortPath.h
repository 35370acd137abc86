#pragma once
#include <functional>
#include <string>

// A path too wide for its field, shown on one line with both of its ends: its root (RootOf: the
// drive, the share or the volume) and its end, "..." between them. As much of the end as fits,
// whole folders where they fit, else the last folder's end. Empty when the path fits whole, has
// no root, or its last folder fits beside the root and "...": the system's own middle
// shortening then keeps both ends. fits tells whether a text fits the field.
std::u16string PathWithBothEnds(const std::u16string& path, const std::function<bool(const std::u16string&)>& fits);
