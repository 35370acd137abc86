#include "install/ConvertPicture.h"

#include <cstring>
#include <memory>
#include <string>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "install/PicturesFolderFile.h"

namespace {

// The system's code for data that is not what it should be ("The data is invalid.").
constexpr std::uint32_t kInvalidDataError = 13;

// Row y as displayed (0 = top); the strip stores the bottom row first.
const std::uint8_t* StoredRow(const StripView& strip, int y) {
    return strip.pixels + static_cast<std::size_t>(kStripHeight - 1 - y) * kStripWidth;
}

struct ChannelTables {
    std::uint8_t red[256];
    std::uint8_t green[256];
    std::uint8_t blue[256];
};

ChannelTables SplitPalette(const std::uint8_t* palette) {
    ChannelTables tables;
    for (std::size_t i = 0; i < 256; ++i) {
        tables.blue[i] = palette[4 * i];
        tables.green[i] = palette[4 * i + 1];
        tables.red[i] = palette[4 * i + 2];
    }
    return tables;
}

// Eight pixels at a time: one load of indexes, one store per plane.
void ConvertRowPortable(const ChannelTables& t, const std::uint8_t* indexes, std::uint8_t* red,
                        std::uint8_t* green, std::uint8_t* blue) {
    for (int x = 0; x < kStripWidth; x += 8) {
        std::uint64_t packed;
        std::memcpy(&packed, indexes + x, 8);
        std::uint64_t r = 0, g = 0, b = 0;
        for (int k = 0; k < 8; ++k) {
            const std::uint8_t index = static_cast<std::uint8_t>(packed >> (8 * k));
            r |= static_cast<std::uint64_t>(t.red[index]) << (8 * k);
            g |= static_cast<std::uint64_t>(t.green[index]) << (8 * k);
            b |= static_cast<std::uint64_t>(t.blue[index]) << (8 * k);
        }
        std::memcpy(red + x, &r, 8);
        std::memcpy(green + x, &g, 8);
        std::memcpy(blue + x, &b, 8);
    }
}

static_assert(kStripWidth % 16 == 0, "rows are converted eight or sixteen pixels at a time");

#if defined(__SSE2__) || defined(_M_X64)
// Sixteen pixels at a time: their palette entries (blue, green, red, 0) in four registers,
// transposed by four rounds of byte interleaving into sixteen blues, greens and reds.
void ConvertRowSse2(const std::uint32_t* palette, const std::uint8_t* indexes, std::uint8_t* red,
                    std::uint8_t* green, std::uint8_t* blue) {
    for (int x = 0; x < kStripWidth; x += 16) {
        const std::uint8_t* i = indexes + x;
        const __m128i p0 = _mm_setr_epi32(palette[i[0]], palette[i[1]], palette[i[2]], palette[i[3]]);
        const __m128i p1 = _mm_setr_epi32(palette[i[4]], palette[i[5]], palette[i[6]], palette[i[7]]);
        const __m128i p2 = _mm_setr_epi32(palette[i[8]], palette[i[9]], palette[i[10]], palette[i[11]]);
        const __m128i p3 = _mm_setr_epi32(palette[i[12]], palette[i[13]], palette[i[14]], palette[i[15]]);
        const __m128i a = _mm_unpacklo_epi8(p0, p2), b = _mm_unpackhi_epi8(p0, p2);
        const __m128i c = _mm_unpacklo_epi8(p1, p3), d = _mm_unpackhi_epi8(p1, p3);
        const __m128i e = _mm_unpacklo_epi8(a, c), f = _mm_unpackhi_epi8(a, c);
        const __m128i g = _mm_unpacklo_epi8(b, d), h = _mm_unpackhi_epi8(b, d);
        const __m128i blueGreenEven = _mm_unpacklo_epi8(e, g), redEven = _mm_unpackhi_epi8(e, g);
        const __m128i blueGreenOdd = _mm_unpacklo_epi8(f, h), redOdd = _mm_unpackhi_epi8(f, h);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(blue + x), _mm_unpacklo_epi8(blueGreenEven, blueGreenOdd));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(green + x), _mm_unpackhi_epi8(blueGreenEven, blueGreenOdd));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(red + x), _mm_unpacklo_epi8(redEven, redOdd));
    }
}

// The rows are read bottom-up in memory, which the hardware does not foresee: ask for a row two
// rows early, so that a strip that is not in the cache does not hold the conversion.
void PrefetchRow(const std::uint8_t* row) {
    for (int at = 0; at < kStripWidth; at += 64) {
        _mm_prefetch(reinterpret_cast<const char*>(row + at), _MM_HINT_T0);
    }
}
#endif

}  // namespace

void ConvertStripPortable(const StripView& strip, std::uint8_t* out) {
    const ChannelTables tables = SplitPalette(strip.palette);
    for (int y = 0; y < kStripHeight; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * kStripWidth;
        ConvertRowPortable(tables, StoredRow(strip, y), out + row, out + kPicturePlaneSize + row,
                           out + 2 * kPicturePlaneSize + row);
    }
}

void ConvertStrip(const StripView& strip, std::uint8_t* out) {
#if defined(__SSE2__) || defined(_M_X64)
    std::uint32_t palette[kStripPaletteEntries];  // little-endian: blue in the low byte
    std::memcpy(palette, strip.palette, sizeof palette);
    for (int y = 0; y < kStripHeight; ++y) {
        if (y + 2 < kStripHeight) PrefetchRow(StoredRow(strip, y + 2));
        const std::size_t row = static_cast<std::size_t>(y) * kStripWidth;
        ConvertRowSse2(palette, StoredRow(strip, y), out + row, out + kPicturePlaneSize + row,
                       out + 2 * kPicturePlaneSize + row);
    }
#else
    ConvertStripPortable(strip, out);
#endif
}

bool ConvertPicture(SetupStateRecord& state, InstallContext& context, const char* numberText,
                    ByteView stripBytes) {
    const std::string name = std::string("\\pi") + numberText + "tamo";
    StripView strip;
    std::string problem;
    if (!ReadStrip(stripBytes, strip, problem)) {
        context.view.FileAttempted(PicturesFolderPath(state, name.c_str()), WriteOutcome::Skipped,
                                   kInvalidDataError);
        return false;
    }
    const std::unique_ptr<std::uint8_t[]> file(new std::uint8_t[kPictureFileSize]);
    ConvertStrip(strip, file.get());
    return WritePicturesFolderFile(state, context.files, name.c_str(), file.get(), kPictureFileSize,
                                   context.view);
}
