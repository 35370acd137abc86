// Writes the seed corpus of each fuzz target: CORPUS/start_probe/ holds worlds of the start probe
// written with the layout that ProbeWorld decodes; CORPUS/strip_reader/ malformed strips and the
// one valid strip, an embedded picture strip as the program holds it.
// Usage: make_fuzz_seeds CORPUS STRIP_BMP
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzBytes.h"
#include "fuzz/ProbeWorld.h"
#include "install/PictureStrip.h"

namespace {

struct Seed {
    std::string name;
    std::string bytes;
};

// "Tamo NAME" with "CommandLine" and "Directory" as texts, then, each when given: "Lang", the
// file at the command line, the one in the folder by its name, and the language file.
SeedKey GameKey(SeedName name, const std::string& commandLine, const std::string& directory,
                std::optional<SeedData> lang = std::nullopt, std::optional<std::string> exe = std::nullopt,
                std::optional<std::string> folderExe = std::nullopt,
                std::optional<std::string> languageFile = std::nullopt) {
    SeedKey key;
    key.name = std::move(name);
    key.values[0] = TextData(commandLine);
    key.values[1] = TextData(directory);
    key.values[2] = std::move(lang);
    key.files[0] = std::move(exe);
    key.files[1] = std::move(folderExe);
    key.files[2] = std::move(languageFile);
    return key;
}

// CommonFiles holding "Pictures" as a text value.
SeedKey CommonFiles(const std::string& pictures) {
    SeedKey key;
    key.name = CommonFilesName();
    key.values[3] = TextData(pictures);
    return key;
}

SeedWorld World(std::vector<SeedKey> before) {
    SeedWorld world;
    world.before = std::move(before);
    return world;
}

std::vector<Seed> ProbeSeeds() {
    std::vector<Seed> seeds;
    auto add = [&](std::string name, const SeedWorld& world) { seeds.push_back({std::move(name), EncodeProbeWorld(world)}); };
    const SeedKey pics = CommonFiles("C:\\Pics");

    add("complete-game-ukrainian", World({pics, GameKey(TamoName("King"), "C:\\Games\\King\\King.exe",
                                                        "C:\\Games\\King", std::nullopt, "M", "M", "5")}));
    add("lang-number-esperanto", World({GameKey(TamoName("Figures"), "D:\\Tamo\\Figures.exe", "D:\\Tamo",
                                                NumberData(2), "MZ", "M"),
                                        CommonFiles("D:\\Pictures")}));
    // "Lang" as the text "3" (English: only the bytes 0 to 4 name a language), and a language
    // file beginning with "9" (English, "Lang" unread).
    add("lang-text-digit", World({pics, GameKey(TamoName("King"), "C:\\K\\K.exe", "C:\\K", TextData("3"), "M", "M")}));
    add("language-file-nine",
        World({pics, GameKey(TamoName("King"), "C:\\K\\K.exe", "C:\\K", NumberData(1), "M", "M", "9")}));
    // The first matching key lacks its executable; the second is complete but its folder's copy
    // is empty.
    add("second-key-empty-exe", World({GameKey(TamoName("Puzzles"), "C:\\P\\P.exe", "C:\\P"),
                                       GameKey(TamoName("King"), "C:\\K\\K.exe", "C:\\K2", NumberData(4), "M", ""),
                                       pics}));
    // Names passed over: "Tamo 1.1x" by the filter; by the listing, which goes on after them, a
    // 50-character name and one that is no exact text (bytes above 0x7F).
    add("names-passed-over",
        World({GameKey({NameKind::OldTamo, "x"}, "C:\\x.exe", "C:\\", std::nullopt, "M"),
               SeedKey{{NameKind::Repeated, "", 50, 'A'}}, SeedKey{{NameKind::AnyBytes, "\xE9\xFF"}},
               GameKey(TamoName("King"), "C:\\G\\K.exe", "C:\\G", std::nullopt, "M", "M"), pics}));
    // A command line of 1024 bytes without a zero, a "Lang" of 1025 bytes, and a drive that fails.
    SeedKey longValues = GameKey(TamoName("King"), "", "C:\\", RepeatedData('1', 1025, true), "MZ\x01", "M");
    longValues.values[0] = RepeatedData('C', 1024, false);
    SeedWorld failingDrive = World({pics, longValues});
    failingDrive.driveType = 5;
    failingDrive.logicalDrives = 0xFFFFFFFF;
    failingDrive.freeSpaceFails = true;
    failingDrive.freeBytes = 0;
    add("long-values", failingDrive);
    // A game folder of 127 characters, the longest text a seed holds.
    add("long-game-folder", World({pics, GameKey(TamoName("King"), "C:\\G\\K.exe", "C:\\" + std::string(124, 'd'),
                                                 std::nullopt, "M", "M")}));
    // Other subkeys before a complete game: after 47 it is the 48th name, the last one kept.
    for (unsigned others : {47u, 48u}) {
        SeedWorld world = World({pics});
        world.seriesCount = others - 1;
        world.seriesName = "Other ";
        world.after = {GameKey(TamoName("King"), "C:\\G\\K.exe", "C:\\G", std::nullopt, "M", "M")};
        add("game-after-" + std::to_string(others) + "-others", world);
    }
    return seeds;
}

// A strip's information header saying width x height at bits per pixel, and nothing after it.
std::string StripHeader(std::uint32_t width, std::uint32_t height, std::uint8_t bits) {
    FuzzBytesWriter out;
    out.Word32(kStripInfoHeaderSize);
    out.Word32(width);
    out.Word32(height);
    out.Byte(1);  // one plane
    out.Byte(0);
    out.Byte(bits);
    out.Byte(0);
    out.Word32(0);  // no compression
    out.Word32(width * height);
    out.Put(std::string(kStripInfoHeaderSize - out.bytes().size(), '\0'));
    return out.bytes();
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds CORPUS STRIP_BMP\n");
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    std::ifstream bmp(argv[2], std::ios::binary);
    const std::string bmpBytes{std::istreambuf_iterator<char>(bmp), std::istreambuf_iterator<char>()};
    constexpr std::size_t kBmpFileHeaderSize = 14;  // an embedded strip is the .bmp without it
    if (bmpBytes.size() != kBmpFileHeaderSize + kStripSize) {
        std::fprintf(stderr, "make_fuzz_seeds: %s is no strip picture\n", argv[2]);
        return 1;
    }
    const std::vector<Seed> strips = {
        {"empty", ""},
        {"zero-header", std::string(kStripInfoHeaderSize, '\0')},
        {"header-only", StripHeader(kStripWidth, kStripHeight, 8)},
        {"valid-strip", bmpBytes.substr(kBmpFileHeaderSize)},
    };
    bool written = true;
    for (const auto& [target, seeds] : {std::pair{"start_probe", ProbeSeeds()}, std::pair{"strip_reader", strips}}) {
        std::filesystem::create_directories(corpus / target);
        for (const Seed& seed : seeds) written = Write(corpus / target / seed.name, seed.bytes) && written;
    }
    if (!written) std::fprintf(stderr, "make_fuzz_seeds: cannot write into %s\n", argv[1]);
    return written ? 0 : 1;
}
