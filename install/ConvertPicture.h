#pragma once
#include <cstddef>
#include <cstdint>

#include "core/SetupState.h"
#include "install/InstallRun.h"
#include "install/PictureStrip.h"
#include "seams/Resources.h"

// The game's picture file: red, green and blue planes of 48 rows of 912 bytes, top row first.
constexpr std::size_t kPicturePlaneSize = kStripPixelsSize;
constexpr std::size_t kPictureFileSize = 3 * kPicturePlaneSize;

// Writes into out (kPictureFileSize bytes) each pixel's palette colour split into the three
// planes; the strip's first stored row, its bottom row, becomes the last row of each plane.
void ConvertStrip(const StripView& strip, std::uint8_t* out);
// The same, a pixel at a time: what ConvertStrip does where the processor lacks SSE2.
void ConvertStripOneByOne(const StripView& strip, std::uint8_t* out);

// Converts stripBytes and writes them as the picture file "\pi<numberText>tamo" in the pictures
// folder. False when the strip does not have the strip form (nothing is written; the view hears
// of it as a skipped file) or the file could not be opened. Throws FileError as
// WritePicturesFolderFile does.
bool ConvertPicture(const ProbeFindings& found, RunTally& tally, InstallContext& context,
                    const char* numberText, ByteView stripBytes);
