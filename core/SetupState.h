#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "core/PlanSize.h"
#include "core/TextId.h"

using PictureGroup = std::uint8_t;  // 0..3, 21 pictures each

constexpr std::size_t kGameKeyNameCount = 48;
constexpr std::size_t kShortNameSize = 48;  // characters with the terminator
constexpr std::size_t kGroupNamesSize = 338;

using ShortName = FixedText<kShortNameSize>;

// Why a listed game key was not taken.
enum class PassedOver : std::uint8_t {
    NotAGameName,    // not "Tamo " and more, or "Tamo 1.1..."
    NameTooLong,     // listed, but longer than a ShortName holds
    NoCommandLine,   // no "CommandLine" value, or one that is not text or too long
    Quoted,          // the value is in quotes, so it names no file
    WithArguments,   // arguments follow the executable, so the value names no file
    ExeNameTooLong,  // the executable's name is longer than a ShortName holds
    ExeUnreadable,   // the file it names cannot be opened, or is empty
};
struct PassedOverKey {
    std::string name;
    PassedOver why;
    std::string commandLine;  // the value, where one was read
};

// The free-space figure before the drive was measured; the normal layout never shows it, as the
// start measures the drive wherever it shows that layout.
constexpr const char* kUnmeasuredSpaceText = "11111";

// The record of one program run, in the parts their layers own. Texts are UTF-8; paths are as
// long as the system allows. The drawing kit is not here: the dialog owns it (app/DrawingKit.h).

// What the start's probe found: the game's keys, folders and files, the language's sources and
// the free space. Filled during the start, read-only after it.
struct ProbeFindings {
    bool picturesFolderFound = true;
    bool exeFound = true;
    bool gameFolderFound = true;

    std::uint8_t gameKeyCount = 0;
    std::array<std::string, kGameKeyNameCount> gameKeyNames;
    bool moreGameKeys = false;  // the listing was full with keys after it, never looked at
    std::vector<PassedOverKey> passedOverKeys;  // in listing order, before the chosen one
    ShortName gameKeyName;
    std::string gameKeyPath;  // the chosen key's path under the current user; empty until one is
    std::string gameFolder;
    std::string picturesFolder;
    ShortName exeName{"\\Tamo.exe"};
    std::string exePath;       // the executable's path in the game folder, as the probe read it
    char gameKeyLang[4] = {};  // the game key's "Lang", its first three bytes
    std::string spaceText = kUnmeasuredSpaceText;
    bool spaceMeasured = false;  // spaceText is the pictures folder volume's figure
};

// The language the start chose and its texts; empty until a game key was found.
struct SetupTexts {
    LanguageIndex languageIndex = 0;
    std::array<std::string, kTextCount> texts;

    const std::string& Text(TextId id) const { return texts[static_cast<std::size_t>(id)]; }
};

// Where the run stands and what it came to: its phase, the counts, the first skipped file and
// the error that stopped it.
struct RunTally {
    bool normalLayout = true;  // cleared when the start found nothing to install
    bool installing = false;
    bool finished = false;
    bool runStopped = false;  // a file error ended the run; the dialog then only closes
    bool stopShown = false;   // the dialog shows the stop (after its box): bar cleared, message, Exit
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
    std::array<std::array<char, kGroupNamesSize>, kGroupCount> groupNames = {};
    std::string lastTriedPath;  // the path of the file the run last tried to write
};

struct SetupStateRecord {
    ProbeFindings found;
    SetupTexts texts;
    RunTally run;
};
