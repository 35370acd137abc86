/*
 * Turns numbers into text of a least width: 849 becomes 0849 and 8 becomes 08, while 12345 stays
 * whole.
 */
#include "install/NumberText.h"

namespace {

std::string PadInFront(std::int32_t number, std::size_t width) {
    std::string text = std::to_string(number);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

}  // namespace

std::string FormatNumber4(std::int32_t number) { return PadInFront(number, 4); }

std::string FormatNumber2(std::int32_t number) { return PadInFront(number, 2); }
