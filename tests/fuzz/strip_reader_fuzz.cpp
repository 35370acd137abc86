// Any bytes as an embedded picture strip: the form check must refuse all but the one form, and
// the conversion must write exactly what the strip's palette and pixels say.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "doubles/MemoryFiles.h"
#include "install/ConvertPicture.h"
#include "install/PictureStrip.h"

namespace {

constexpr const char* kPicturesFolder = "C:\\Pics";
// The file name is "pi", then the number text "0849" given to ConvertPicture, then "tamo".
constexpr const char* kPicturePath = "C:\\Pics\\pi0849tamo";

// Aborts instead of returning an error, because the fuzzer reports an input only when the process
// dies. Unlike assert, the check also holds in builds with NDEBUG.
void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "strip invariant broken: %s\n", rule);
    std::abort();
}

// Reads little-endian: the bytes 90 03 00 00 give 0x390, which is 912. The caller must keep offset
// + width inside the data and width at most 4. Each byte is widened before the shift, since a
// promoted int could overflow at 24 bits.
std::uint32_t Field(const std::uint8_t* data, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t{data[offset + i]} << (8 * i);
    return value;
}

// The strip form, field by field: a 40-byte header of 912 × 48 pixels, one plane, 8 bits,
// uncompressed, 43,776 bytes of pixels, no resolution and all 256 colours.
bool HasStripForm(const std::uint8_t* data, std::size_t size) {
    // The size is tested first, so a short input never reaches Field. 44840 is 40 of header, 1024
    // of palette (256 entries of 4 bytes) and 43776 of pixels.
    return size == 44840 && Field(data, 0, 4) == 40 && Field(data, 4, 4) == 912 &&
           Field(data, 8, 4) == 48 && Field(data, 12, 2) == 1 && Field(data, 14, 2) == 8 &&
           Field(data, 16, 4) == 0 && Field(data, 20, 4) == 43776 && Field(data, 24, 4) == 0 &&
           Field(data, 28, 4) == 0 && Field(data, 32, 4) == 0 && Field(data, 36, 4) == 0;
}

// The picture file the strip stands for: each plane top row first, from the bottom-up rows.
std::string ExpectedPictureFile(const std::uint8_t* strip) {
    const std::uint8_t* palette = strip + 40;
    const std::uint8_t* pixels = palette + 1024;
    std::string file(3 * 43776, '\0');
    for (std::size_t y = 0; y < 48; ++y) {
        for (std::size_t x = 0; x < 912; ++x) {
            // Output row 0 takes strip row 47, which starts at pixel 47 * 912 = 42864. A pixel is
            // at most 255, so its entry starts no later than byte 1020 of the palette.
            const std::uint8_t* colour = palette + 4 * pixels[(47 - y) * 912 + x];
            const std::size_t at = y * 912 + x;
            // A palette entry lies as blue, green, red and a spare byte, so index 2 fills the
            // first plane with red.
            file[at] = static_cast<char>(colour[2]);
            file[43776 + at] = static_cast<char>(colour[1]);
            file[2 * 43776 + at] = static_cast<char>(colour[0]);
        }
    }
    return file;
}

class RecordingView : public InstallView {
public:
    int written = 0;
    int skipped = 0;
    void SelectStrip(int) override {}
    void PaintThumbnail(int) override {}
    void FileAttempted(const std::string&, WriteOutcome outcome, std::uint32_t openError) override {
        if (outcome == WriteOutcome::Written) {
            ++written;
        } else {
            Require(openError != 0, "a skipped file names its error");
            ++skipped;
        }
    }
};

class NoResources : public Resources {
public:
    ByteView Bitmap(int) override { return {}; }
    std::string String(int) override { return {}; }
};

// The form comes from the field-by-field check above, so ReadStrip is measured against a second,
// separate statement of the rule.
void CheckReadStrip(const std::uint8_t* data, std::size_t size, bool form) {
    StripView strip;
    std::string problem;
    const bool read = ReadStrip(ByteView{data, size}, strip, problem);
    Require(read == form, "ReadStrip accepts exactly the strip form");
    if (read) {
        // Comparing pointers shows that the view refers into the input itself; the pixels start at
        // 40 + 1024 = 1064.
        Require(strip.palette == data + 40 && strip.pixels == data + 1064,
                "the view points at the palette and the pixels");
    } else {
        Require(!problem.empty(), "a refused strip says what is wrong");
    }
}

// Record, files and view are made anew for each input, so the counts below belong to this one
// conversion.
void CheckConvertPicture(const std::uint8_t* data, std::size_t size, bool form) {
    SetupStateRecord state;
    state.found.picturesFolder = kPicturesFolder;
    MemoryFiles files;
    NoResources resources;
    RecordingView view;
    InstallContext context{files, resources, view};
    const bool written = ConvertPicture(state.found, state.run, context, "0849", ByteView{data, size});
    Require(written == form, "ConvertPicture writes exactly the strips of the strip form");
    if (form) {
        Require(view.written == 1 && view.skipped == 0, "the view hears of the one file written");
        Require(files.Count() == 1 && files.Bytes(kPicturePath) == ExpectedPictureFile(data),
                "the picture file holds the strip's colours plane by plane");
    } else {
        Require(view.written == 0 && view.skipped == 1, "the view hears of the refused strip");
        Require(files.Count() == 0, "a refused strip writes nothing");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Decided once, so both checks expect the same answer; a null input counts as not of the form.
    const bool form = data != nullptr && HasStripForm(data, size);
    CheckReadStrip(data, size, form);
    CheckConvertPicture(data, size, form);
    return 0;
}
