/*
 * Builds .bmp and .ico files as bytes in memory and writes such bytes to disk. Both builders
 * append to one growing buffer through the little-endian Put helpers and share PutInfoHeader.
 * Sizes and offsets are written before the data they describe, so their sums must match exactly
 * what is appended later.
 */
#include "BmpFiles.h"

#include <fstream>

namespace pictures {

namespace {

void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The low half goes first: 1078, which is 0x436, comes out as the bytes 36 04 00 00.
void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// imageSize counts the pixel data alone, without the 40 bytes written here.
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

// Each colour takes four bytes, blue first, which is the factor 4 in BmpFile's offset.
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
    // Rounds the width up to a multiple of 4: a width of 213 gives 216 / 4 * 4 = 216, so each row
    // ends with 3 zero bytes.
    const std::uint32_t stride = (static_cast<std::uint32_t>(image.width) + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(image.height);
    // With 256 colours this is 14 + 40 + 1024 = 1078. It goes by the palette's real size and not
    // by coloursUsed, since PutPalette writes every entry.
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

Bytes IconFile(const std::vector<IconImage>& images) {
    constexpr std::uint32_t kDirectorySize = 6;
    constexpr std::uint32_t kEntrySize = 16;
    // One bit a pixel, with rows rounded up to 32 bits: size 20 gives 51 / 32 * 4 = 4 bytes, size
    // 48 gives 79 / 32 * 4 = 8.
    const auto maskStride = [](int size) { return (static_cast<std::uint32_t>(size) + 31) / 32 * 4; };
    const auto imageSize = [&](int size) {
        const auto side = static_cast<std::uint32_t>(size);
        return side * side * 4 + maskStride(size) * side;
    };
    Bytes out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    // The first image starts right after the directory: with 8 images at 6 + 16 * 8 = 134. If it
    // is 16 pixels wide it takes 40 + 1024 + 64 = 1128 bytes, and the second starts at 1262.
    std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        const std::uint32_t bytes = 40 + imageSize(image.size);
        // The field is a single byte, so 256 does not fit into it.
        out.push_back(static_cast<std::uint8_t>(image.size >= 256 ? 0 : image.size));
        out.push_back(static_cast<std::uint8_t>(image.size >= 256 ? 0 : image.size));
        out.push_back(0);  // no palette
        out.push_back(0);
        Put16(out, 1);   // planes
        Put16(out, 32);  // bits per pixel
        Put32(out, bytes);
        Put32(out, offset);
        offset += bytes;
    }
    // The images must follow in the order of the loop above, because the offsets written there
    // assume it.
    for (const IconImage& image : images) {
        // The image's height counts the colour rows and the mask rows.
        PutInfoHeader(out, image.size, 2 * image.size, 32, imageSize(image.size), 0);
        for (int y = image.size - 1; y >= 0; --y) {
            for (int x = 0; x < image.size; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * image.size + x;
                out.push_back(image.colours[at].b);
                out.push_back(image.colours[at].g);
                out.push_back(image.colours[at].r);
                out.push_back(image.alpha[at]);
            }
        }
        for (int y = image.size - 1; y >= 0; --y) {
            Bytes row(maskStride(image.size), 0);
            for (int x = 0; x < image.size; ++x) {
                if (image.alpha[static_cast<std::size_t>(y) * image.size + x] == 0) {
                    // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in
                    // row[1].
                    row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                }
            }
            out.insert(out.end(), row.begin(), row.end());
        }
    }
    return out;
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the result is read only afterwards; a write that
    // fails this late still counts. A file that could not be opened has already failed by then.
    file.close();
    return !file.fail();
}

}  // namespace pictures
