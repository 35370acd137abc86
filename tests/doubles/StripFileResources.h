#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "seams/Resources.h"

// The embedded strips as the program holds them, read from the .bmp files of a folder
// (strip<N>.bmp) without their 14-byte file header. A missing file is a missing resource.
class StripFileResources : public Resources {
public:
    explicit StripFileResources(std::string folder) : folder_(std::move(folder)) {}

    ByteView Bitmap(int number) override;
    std::string String(int) override { return {}; }

private:
    std::string folder_;
    std::map<int, std::vector<std::uint8_t>> loaded_;
};

// The folder of the program's committed strips.
std::string EmbeddedStripsFolder();
