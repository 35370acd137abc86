#include "BmpFiles.h"

#include <fstream>

namespace pictures {

namespace {

void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageSize,
                   std::uint32_t coloursUsed) {
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, 0);  // no compression
    Put32(out, imageSize);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, coloursUsed);
    Put32(out, 0);
}

void PutPalette(Bytes& out, const std::vector<Rgb>& palette) {
    for (const Rgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
}

}  // namespace

Bytes BmpFile(const IndexedImage& image, std::uint32_t coloursUsed) {
    const std::uint32_t stride = (static_cast<std::uint32_t>(image.width) + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(image.height);
    const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(image.palette.size());
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + imageSize);
    Put32(out, 0);
    Put32(out, offset);
    PutInfoHeader(out, image.width, image.height, 8, imageSize, coloursUsed);
    PutPalette(out, image.palette);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::uint8_t* row = &image.indexes[static_cast<std::size_t>(y) * image.width];
        out.insert(out.end(), row, row + image.width);
        out.resize(out.size() + (stride - static_cast<std::uint32_t>(image.width)), 0);
    }
    return out;
}

Bytes IconFile(const IndexedImage& image, const std::vector<bool>& transparent) {
    const std::uint32_t colourStride = (static_cast<std::uint32_t>(image.width) / 2 + 3) / 4 * 4;
    const std::uint32_t maskStride = (static_cast<std::uint32_t>(image.width) / 8 + 3) / 4 * 4;
    const std::uint32_t imageSize = (colourStride + maskStride) * static_cast<std::uint32_t>(image.height);
    const std::uint32_t bytesInRes = 40 + 16 * 4 + imageSize;
    Bytes out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // icon
    Put16(out, 1);  // one image
    out.push_back(static_cast<std::uint8_t>(image.width));
    out.push_back(static_cast<std::uint8_t>(image.height));
    out.push_back(16);  // colours
    out.push_back(0);
    Put16(out, 1);      // planes
    Put16(out, 4);      // bits per pixel
    Put32(out, bytesInRes);
    Put32(out, 6 + 16);
    // The image's height counts the colour rows and the mask rows.
    PutInfoHeader(out, image.width, 2 * image.height, 4, imageSize, 0);
    PutPalette(out, image.palette);
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(colourStride, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t index = image.indexes[static_cast<std::size_t>(y) * image.width + x] & 0x0F;
            row[x / 2] |= x % 2 == 0 ? static_cast<std::uint8_t>(index << 4) : index;
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        for (int x = 0; x < image.width; ++x) {
            if (transparent[static_cast<std::size_t>(y) * image.width + x]) {
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

}  // namespace pictures
