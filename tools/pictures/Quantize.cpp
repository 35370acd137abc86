/*
 * Turns RGB pictures into palette indexes in two stages. Quantize counts the distinct colours,
 * puts them in one box, cuts boxes until the limit is reached and averages each box into a palette
 * colour; MapToPalette then gives each pixel the index of its nearest entry. Sorted maps and
 * tie-breaks on the packed colour make the result depend on the pixels and arguments alone.
 * Indexes are single bytes, so a palette may hold at most 256 entries.
 */
#include "Quantize.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace pictures {

namespace {

std::uint32_t Key(Rgb c) { return (c.r << 16) | (c.g << 8) | c.b; }

struct Entry {
    Rgb colour;
    std::uint64_t count;
};

int Component(const Rgb& c, int axis) { return axis == 0 ? c.r : (axis == 1 ? c.g : c.b); }

struct Box {
    std::vector<Entry> entries;
    int Range(int axis) const {
        int lo = 255, hi = 0;
        for (const Entry& e : entries) {
            lo = std::min(lo, Component(e.colour, axis));
            hi = std::max(hi, Component(e.colour, axis));
        }
        return hi - lo;
    }
    std::uint64_t Weight() const {
        std::uint64_t total = 0;
        for (const Entry& e : entries) total += e.count;
        return total;
    }
    // Averages by pixel count; adding n / 2 before dividing rounds to the nearest value. One pixel
    // of 10 and three of 20 give (70 + 2) / 4 = 18. The box must hold an entry, since n is the
    // divisor.
    Rgb Mean() const {
        std::uint64_t r = 0, g = 0, b = 0, n = 0;
        for (const Entry& e : entries) {
            r += e.colour.r * e.count;
            g += e.colour.g * e.count;
            b += e.colour.b * e.count;
            n += e.count;
        }
        return {static_cast<std::uint8_t>((r + n / 2) / n), static_cast<std::uint8_t>((g + n / 2) / n),
                static_cast<std::uint8_t>((b + n / 2) / n)};
    }
};

// Splits the box whose widest channel range, weighted by its pixel count, is largest.
bool SplitOne(std::vector<Box>& boxes) {
    std::size_t best = boxes.size();
    int bestAxis = 0;
    double bestScore = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].entries.size() < 2) continue;
        for (int axis = 0; axis < 3; ++axis) {
            const double score = boxes[i].Range(axis) * static_cast<double>(boxes[i].Weight());
            if (score > bestScore) {
                bestScore = score;
                best = i;
                bestAxis = axis;
            }
        }
    }
    // No box has two colours left. Distinct colours differ in at least one channel, so a box that
    // can be cut always scores above zero.
    if (best == boxes.size()) return false;
    std::vector<Entry>& entries = boxes[best].entries;
    std::sort(entries.begin(), entries.end(), [bestAxis](const Entry& a, const Entry& b) {
        const int ca = Component(a.colour, bestAxis), cb = Component(b.colour, bestAxis);
        return ca != cb ? ca < cb : Key(a.colour) < Key(b.colour);
    });
    const std::uint64_t half = boxes[best].Weight() / 2;
    std::uint64_t running = 0;
    std::size_t cut = 1;
    // The cut stays between 1 and size - 1, so neither half is ever empty. Counts 5, 1, 1, 1 stop
    // at cut 1, as 5 already reaches half of 8; counts 1, 1, 1, 5 run on to cut 3.
    for (; cut < entries.size() - 1; ++cut) {
        running += entries[cut - 1].count;
        if (running >= half) break;
    }
    Box upper;
    upper.entries.assign(entries.begin() + static_cast<std::ptrdiff_t>(cut), entries.end());
    entries.resize(cut);
    // Comes last because push_back may reallocate boxes and leave the entries reference dangling.
    boxes.push_back(std::move(upper));
    return true;
}

int DistanceSquared(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

std::uint8_t Nearest(const std::vector<Rgb>& palette, Rgb c) {
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int d = DistanceSquared(palette[i], c);
        // Strict comparison, so the lowest index wins a tie.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedImage Quantize(const RgbImage& image, int maxColours, int paletteSize) {
    std::map<std::uint32_t, Entry> histogram;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgb c = image.at(x, y);
            auto [it, added] = histogram.try_emplace(Key(c), Entry{c, 0});
            ++it->second.count;
        }
    }
    std::vector<Box> boxes(1);
    for (const auto& item : histogram) boxes[0].entries.push_back(item.second);
    while (static_cast<int>(boxes.size()) < maxColours && SplitOne(boxes)) {
    }
    std::vector<Rgb> palette;
    for (const Box& box : boxes) palette.push_back(box.Mean());
    std::sort(palette.begin(), palette.end(), [](Rgb a, Rgb b) {
        return a.r + a.g + a.b != b.r + b.g + b.b ? a.r + a.g + a.b < b.r + b.g + b.b : Key(a) < Key(b);
    });
    IndexedImage result = MapToPalette(image, palette, 0);
    // Padding follows the mapping so that no pixel can pick a filler entry. paletteSize must not
    // be below the number of colours, or resize would drop entries that indexes still name.
    result.palette.resize(static_cast<std::size_t>(paletteSize));
    return result;
}

IndexedImage MapToPalette(const RgbImage& image, const std::vector<Rgb>& palette, double dither) {
    static constexpr std::array<int, 16> kBayer = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    IndexedImage result;
    result.width = image.width();
    result.height = image.height();
    result.palette = palette;
    result.indexes.resize(static_cast<std::size_t>(image.width()) * image.height());
    std::map<std::uint32_t, std::uint8_t> cache;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Rgb c = image.at(x, y);
            if (dither > 0) {
                // The offset runs from -0.46875 to 0.46875, so a dither of 16 moves a channel by
                // at most 7.5.
                const double offset = (kBayer[(y % 4) * 4 + x % 4] + 0.5) / 16 - 0.5;
                auto shift = [&](std::uint8_t v) {
                    const int s = static_cast<int>(v + offset * dither + (offset * dither >= 0 ? 0.5 : -0.5));
                    return static_cast<std::uint8_t>(std::clamp(s, 0, 255));
                };
                c = {shift(c.r), shift(c.g), shift(c.b)};
            }
            auto it = cache.find(Key(c));
            // Keyed by the shifted colour, so the palette is searched once per distinct colour
            // after dithering.
            if (it == cache.end()) it = cache.emplace(Key(c), Nearest(palette, c)).first;
            result.indexes[static_cast<std::size_t>(y) * image.width() + x] = it->second;
        }
    }
    return result;
}

}  // namespace pictures
