#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "doubles/FakeDisk.h"
#include "doubles/MemoryFiles.h"
#include "doubles/MemoryRegistry.h"
#include "fuzz/FuzzBytes.h"

// Everything the start probe reads: the current user's hive, the files and the drive answers.
struct ProbeWorld {
    MemoryRegistry registry;
    MemoryFiles files;
    FakeDisk disk;
};

// Builds the world that an input describes. Its pieces, in order:
//   drive type (1 byte), logical-drive mask (4), free-space query fails when odd (1), free bytes (8);
//   the maker key exists even without subkeys when odd (1);
//   subkey count (1, below 64), then for each subkey: its name; a byte of what it holds (bit 0
//     its default value cannot be queried; bits 1-4 the values "CommandLine", "Directory",
//     "Lang", "Pictures"; bits 5-7 the files at the command line, at the folder with the command
//     line's file name, and the folder's language file); the data of each value; the content
//     of each file;
//   a series of empty subkeys listed next: its count (1, below 64) and the name they share
//     before their number (a length byte below 16, then the bytes);
//   a second subkey count and its subkeys, listed after the series.
// Names, data and contents each start with a byte that picks their kind; see the .cpp.
void DecodeProbeWorld(FuzzBytes& in, ProbeWorld& world);

// The kinds of a subkey's name, as its first byte picks them.
enum class NameKind : std::uint8_t { AnyBytes, Tamo, CommonFiles, Repeated, TamoRepeated, OldTamo, Count };
// The kinds of a value's data, as its first byte picks them.
enum class DataKind : std::uint8_t { AnyBytes, ZeroEnded, Repeated, Number, Count };
// The bits of what a subkey holds.
enum Holds : std::uint8_t {
    kDefaultValueFails = 0x01,
    kFirstValue = 0x02,  // "CommandLine"; "Directory", "Lang" and "Pictures" follow bit by bit
    kFileAtCommandLine = 0x20,
    kFileInFolder = 0x40,
    kLanguageFile = 0x80,
};
// The content byte of a file that cannot be opened.
constexpr std::uint8_t kLockedFile = 0xFF;

// A world written the other way, for the seeds: DecodeProbeWorld reads EncodeProbeWorld's bytes
// back as this world.
struct SeedName {
    NameKind kind = NameKind::Tamo;
    std::string text;          // after "Tamo " or "Tamo 1.1", or the whole name
    std::uint32_t length = 0;  // of a repeated byte
    char byte = 0;
};
struct SeedData {
    DataKind kind = DataKind::ZeroEnded;
    std::string bytes;          // before the zero of a zero-ended kind
    std::uint32_t length = 0;   // of a repeated byte...
    char byte = 0;
    bool zeroEnded = false;     // ...ending in a zero
    std::uint32_t number = 0;
    bool text = false;          // a text type, which the program reads as UTF-16
};
struct SeedKey {
    SeedName name;
    bool defaultValueFails = false;
    std::optional<SeedData> values[4];       // "CommandLine", "Directory", "Lang", "Pictures"
    std::optional<std::string> files[3];     // contents of up to 3 bytes: at the command line,
                                             // in the folder by the command line's name, the
                                             // folder's language file
};
struct SeedWorld {
    std::uint8_t driveType = 3;
    std::uint32_t logicalDrives = 0x4;  // C: only
    bool freeSpaceFails = false;
    std::uint64_t freeBytes = 1000000000;
    bool makerKey = true;
    std::vector<SeedKey> before;
    unsigned seriesCount = 0;
    std::string seriesName;
    std::vector<SeedKey> after;
};
std::string EncodeProbeWorld(const SeedWorld& world);

// Pieces of seeds: an ASCII text as registry text (UTF-16 with its zero), a 32-bit number, one
// byte repeated, and the names the probe looks for.
SeedData TextData(const std::string& ascii);
SeedData NumberData(std::uint32_t number);
SeedData RepeatedData(char byte, std::uint32_t length, bool zeroEnded);
SeedName TamoName(const std::string& game);
SeedName CommonFilesName();
