#pragma once
#include <map>
#include <string>
#include <vector>

#include "seams/Resources.h"

// The program's resources as a test needs them: every strip number of the run gives the same
// valid strip (grey palette, pixel index = column mod 256), and the strings set by the test.
class StripResources : public Resources {
public:
    StripResources();

    std::map<int, std::string> strings;

    ByteView Bitmap(int number) override;
    std::string String(int number) override;

private:
    std::vector<std::uint8_t> strip_;
};
