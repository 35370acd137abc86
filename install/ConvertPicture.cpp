#include "install/ConvertPicture.h"

#include <cstring>
#include <memory>
#include <string>

#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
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

// One pass, three lookups a pixel.
void ConvertRow(const ChannelTables& t, const std::uint8_t* indexes, std::uint8_t* red, std::uint8_t* green,
                std::uint8_t* blue) {
    for (int x = 0; x < kStripWidth; ++x) {
        const std::uint8_t index = indexes[x];
        red[x] = t.red[index];
        green[x] = t.green[index];
        blue[x] = t.blue[index];
    }
}

#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
#define SETUP_SIXTEEN_AT_A_TIME 1

static_assert(kStripWidth % 16 == 0, "a row is whole groups of sixteen pixels");

// Four pixels' palette entries (blue, green, red, spare) side by side.
__attribute__((target("sse2"))) __m128i FourEntries(const std::uint8_t* palette, const std::uint8_t* indexes) {
    std::int32_t entries[4];
    for (int i = 0; i < 4; ++i) std::memcpy(&entries[i], palette + 4 * indexes[i], 4);
    return _mm_set_epi32(entries[3], entries[2], entries[1], entries[0]);
}

// Sixteen pixels at a time: their entries, read whole, are unzipped into sixteen blues, greens
// and reds, stored in one write each. A write a byte costs the one-at-a-time pass its time.
__attribute__((target("sse2"))) void ConvertRowSixteen(const std::uint8_t* palette, const std::uint8_t* indexes,
                                                       std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue) {
    for (int x = 0; x < kStripWidth; x += 16) {
        const __m128i a = FourEntries(palette, indexes + x);  // B0 G0 R0 . B1 G1 R1 . ... B3 G3 R3 .
        const __m128i b = FourEntries(palette, indexes + x + 4);
        const __m128i c = FourEntries(palette, indexes + x + 8);
        const __m128i d = FourEntries(palette, indexes + x + 12);
        // Each round of unzipping halves the distance between a channel's bytes.
        const __m128i ab0 = _mm_unpacklo_epi8(a, b), ab1 = _mm_unpackhi_epi8(a, b);
        const __m128i cd0 = _mm_unpacklo_epi8(c, d), cd1 = _mm_unpackhi_epi8(c, d);
        const __m128i ab2 = _mm_unpacklo_epi8(ab0, ab1), ab3 = _mm_unpackhi_epi8(ab0, ab1);
        const __m128i cd2 = _mm_unpacklo_epi8(cd0, cd1), cd3 = _mm_unpackhi_epi8(cd0, cd1);
        const __m128i blueGreenLow = _mm_unpacklo_epi8(ab2, ab3);  // B0..B7 G0..G7
        const __m128i redLow = _mm_unpackhi_epi8(ab2, ab3);        // R0..R7, spares
        const __m128i blueGreenHigh = _mm_unpacklo_epi8(cd2, cd3); // B8..B15 G8..G15
        const __m128i redHigh = _mm_unpackhi_epi8(cd2, cd3);       // R8..R15, spares
        _mm_storeu_si128(reinterpret_cast<__m128i*>(blue + x), _mm_unpacklo_epi64(blueGreenLow, blueGreenHigh));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(green + x), _mm_unpackhi_epi64(blueGreenLow, blueGreenHigh));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(red + x), _mm_unpacklo_epi64(redLow, redHigh));
    }
}

// Every x86-64 processor has SSE2; a 32-bit one before 2001 may not.
bool HasSixteenAtATime() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2");
}
#endif

}  // namespace

void ConvertStripOneByOne(const StripView& strip, std::uint8_t* out) {
    const ChannelTables tables = SplitPalette(strip.palette);
    for (int y = 0; y < kStripHeight; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * kStripWidth;
        ConvertRow(tables, StoredRow(strip, y), out + row, out + kPicturePlaneSize + row,
                   out + 2 * kPicturePlaneSize + row);
    }
}

void ConvertStrip(const StripView& strip, std::uint8_t* out) {
#ifdef SETUP_SIXTEEN_AT_A_TIME
    static const bool sixteen = HasSixteenAtATime();
    if (sixteen) {
        for (int y = 0; y < kStripHeight; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * kStripWidth;
            ConvertRowSixteen(strip.palette, StoredRow(strip, y), out + row, out + kPicturePlaneSize + row,
                              out + 2 * kPicturePlaneSize + row);
        }
        return;
    }
#endif
    ConvertStripOneByOne(strip, out);
}

bool ConvertPicture(const ProbeFindings& found, RunTally& tally, InstallContext& context,
                    const char* numberText, ByteView stripBytes) {
    const std::string name = PictureFileName(numberText);
    StripView strip;
    std::string problem;
    if (!ReadStrip(stripBytes, strip, problem)) {
        context.view.FileAttempted(PicturesFolderPath(found, name.c_str()), WriteOutcome::Skipped,
                                   kInvalidDataError);
        return false;
    }
    if (!context.picture) context.picture.reset(new std::uint8_t[kPictureFileSize]);
    ConvertStrip(strip, context.picture.get());
    return WritePicturesFolderFile(found, tally, context.files, name.c_str(), context.picture.get(),
                                   kPictureFileSize, context.view);
}
