#pragma once
// What the program's own resources say it must show and write, decoded here without its code:
// each strip as the planar picture file, the side picture, the 84 thumbnails as the system
// stretches them by default, and the icon's opaque pixels at the sizes of the title bar (16) and
// of the About box at 96, 120, 144 and 192 dpi (32 to 64).
#include <map>
#include <string>

#include "tests/wine/e2e/lib/Image.h"

class Oracle {
public:
    // Read once from the program under test; ready() is false when its resources could not be read.
    static const Oracle& Get();
    bool Ready() const { return ready_; }
    const std::string& PictureFile(int strip) const;  // the bytes the picture file must hold
    const Image& Side() const { return side_; }
    const Image& Thumbnail(int step) const { return thumbnails_.at(step); }
    Image ThumbnailGrid() const;  // 7 across, 12 down, in the plan's order
    // The icon drawn at size over black and white; its opaque pixels are those alike in both.
    const Image& IconOver(int size, bool white) const { return icons_.at(size * 2 + (white ? 1 : 0)); }

private:
    Oracle();
    bool ready_ = false;
    std::map<int, std::string> pictureFiles_;
    Image side_;
    std::map<int, Image> thumbnails_;
    std::map<int, Image> icons_;
};

// The pixels of a bitmap resource of a module, decoded from its bytes (8 or 24 bits a pixel).
Image DecodeDib(const std::string& dib);

// How many of the icon's opaque pixels at (x, y) in the image differ from it.
long IconDiffering(const Image& image, int x, int y, int size);
