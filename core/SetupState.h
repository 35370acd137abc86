#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "seams/DialogWindow.h"
#include "seams/Drawing.h"
#include "core/FixedText.h"
#include "core/TextId.h"

enum class PaintMode : std::uint8_t { Thumbnail = 0, ClearBar = 1, Decorations = 2 };
using PictureGroup = std::uint8_t;  // 0..3, 21 pictures each

constexpr std::size_t kGameKeyNameCount = 48;
constexpr std::size_t kShortNameSize = 48;  // characters with the terminator
constexpr std::size_t kGroupNamesSize = 338;

using ShortName = FixedText<kShortNameSize>;

// The program-wide setup record. Texts are UTF-8; paths are as long as the system allows.
struct SetupStateRecord {
    int dpi = 96;  // the display's scale, by which the window shows its 96-dpi figures

    // Outcome flags.
    bool normalLayout = true;
    bool picturesFolderFound = true;
    bool exeFound = true;
    bool gameFolderFound = true;

    // Discovery and language data.
    std::uint8_t gameKeyCount = 0;
    std::array<std::string, kGameKeyNameCount> gameKeyNames;
    ShortName gameKeyName;
    std::string gameKeyPath;
    std::string gameFolder;
    std::string picturesFolder;
    ShortName exeName{"\\Tamo.exe"};
    std::string pathBuffer;
    std::string fileHead;
    char langValue[4] = {};
    LanguageIndex languageIndex = 0;
    std::string spaceText = "11111";
    bool spaceMeasured = false;  // spaceText is the pictures folder drive's figure
    std::array<std::string, kTextCount> texts;

    // Run data.
    bool installing = false;
    bool finished = false;
    bool runStopped = false;  // a file error ended the run; the dialog then only closes
    int picturesDone = 0;
    int filesWritten = 0;  // picture and list files the run wrote
    int filesSkipped = 0;  // files the run could not open, or had no picture for
    std::string firstSkippedPath;    // the first of them, the system's reason and its code
    std::string firstSkippedReason;
    std::uint32_t firstSkippedCode = 0;
    std::string stopPath;            // the file whose write or close stopped the run, the reason,
    std::string stopReason;          // the system's code for it, and whether the close failed
    std::uint32_t stopCode = 0;
    bool stopAtClose = false;
    float progressFraction = 0.0f;
    int thumbRowTop = 0;
    IntRect progressRect;
    std::array<std::array<char, kGroupNamesSize>, 4> groupNames = {};

    // Drawing resources; empty until created, released by the dialog's destroy handler.
    Palette palette;
    std::unique_ptr<Pen> framePen;
    std::unique_ptr<Pen> badgePen;
    std::unique_ptr<Font> titleFont;
    std::unique_ptr<Font> badgeFont;
    std::unique_ptr<Bitmap> pictureBitmap;    // declared first: the surface holding it goes first
    std::unique_ptr<Surface> memorySurface;
    std::unique_ptr<Brush> redBrush;
    std::unique_ptr<Brush> whiteBrush;
    CursorHandle waitCursor = nullptr;
    CursorHandle savedCursor = nullptr;

    const std::string& Text(TextId id) const { return texts[static_cast<std::size_t>(id)]; }
};

// The one program-wide instance. Core functions take the record as a parameter so that tests
// can give each case a fresh one; only the program's entry point hands them this instance.
extern SetupStateRecord SetupState;
