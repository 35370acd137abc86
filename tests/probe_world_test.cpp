/*
 * Checks the byte layout of the fuzz seeds in both directions: EncodeProbeWorld turns a SeedWorld
 * into bytes, and DecodeProbeWorld builds a registry, a disk and files from them, which must match
 * what went in. What the layout cannot hold makes the encoder throw std::length_error. Value and
 * Listing read the decoded registry back through its own interface.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzBytes.h"
#include "fuzz/ProbeWorld.h"
#include "probe/Discovery.h"

namespace {

// text is set only when the value is found; otherwise it keeps what an earlier call left, and
// (none) tells a missing value from an empty one.
std::string Value(MemoryRegistry& registry, const std::string& key, const char* name, bool& text) {
    RegistryValue value;
    const auto opened = registry.OpenCurrentUserKey(key.c_str());
    if (!opened || !opened->QueryValue(name, 4096, value)) return "(none)";
    text = value.text;
    return std::string(value.data.begin(), value.data.end());
}

std::vector<std::string> Listing(MemoryRegistry& registry) {
    std::vector<std::string> names;
    const auto maker = registry.OpenCurrentUserKey(kMakerKeyPath);
    std::string name;
    // The list ends only at End, and a missing maker key gives an empty one.
    for (std::uint32_t i = 0; maker && maker->EnumSubkey(i, 400, name) != ListedSubkey::End; ++i) names.push_back(name);
    return names;
}

}  // namespace

// The fuzz seeds are written with the encoder: what it writes must decode to the world it was
// given, piece for piece and to the last byte, or a seed would stand for some other world.
TEST(ProbeWorld, DecodesWhatTheEncoderWrote) {
    SeedKey game;
    game.name = TamoName("King");
    game.defaultValueFails = true;
    game.values[0] = TextData("C:\\K\\K.exe");
    game.values[1] = TextData("C:\\G");
    game.values[2] = NumberData(0x01020304);
    // The 1025 bytes include the closing zero, so 1024 digits come back with a zero behind them.
    game.values[3] = RepeatedData('1', 1025, true);
    game.files[0] = "M";
    game.files[1] = "MZ";
    game.files[2] = "";
    SeedKey old{{NameKind::OldTamo, "x"}};
    old.values[0] = RepeatedData('q', 0, false);  // no byte for the zero after nothing
    SeedWorld world;
    world.driveType = 5;
    world.logicalDrives = 0x8000000C;
    // Eight different bytes, so a swapped or dropped one shows.
    world.freeBytes = 0x0102030405060708;
    world.before = {game, old, SeedKey{{NameKind::Repeated, "", 50, 'A'}}};
    world.seriesCount = 2;
    world.seriesName = "Other ";
    world.after = {SeedKey{{NameKind::AnyBytes, "a\\b"}}, SeedKey{{NameKind::TamoRepeated, "", 3, 'z'}},
                   SeedKey{CommonFilesName()}};
    const std::string bytes = EncodeProbeWorld(world);

    FuzzBytes in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ProbeWorld decoded;
    DecodeProbeWorld(in, decoded);
    EXPECT_TRUE(in.Take(1).empty()) << "bytes left over";

    EXPECT_EQ(decoded.disk.driveType, 5u);
    EXPECT_EQ(decoded.disk.logicalDrives, 0x8000000Cu);
    EXPECT_EQ(decoded.disk.freeBytes, std::optional<std::uint64_t>(0x0102030405060708));
    // Keys keep their order: those before, the numbered series, those after. The backslash in a\b
    // comes out as an underscore, since in a registry path it would part two keys.
    EXPECT_EQ(Listing(decoded.registry),
              (std::vector<std::string>{"Tamo King", "Tamo 1.1x", std::string(50, 'A'), "Other 0", "Other 1", "a_b",
                                        "Tamo zzz", "CommonFiles"}));
    const std::string key = std::string(kMakerKeyPath) + "\\Tamo King";
    bool text = false;
    EXPECT_EQ(Value(decoded.registry, key, "CommandLine", text), "C:\\K\\K.exe");
    EXPECT_TRUE(text);
    // A number's bytes lie low byte first, so 0x01020304 begins with 04.
    EXPECT_EQ(Value(decoded.registry, key, "Lang", text), std::string("\x04\x03\x02\x01", 4));
    EXPECT_FALSE(text);
    EXPECT_EQ(Value(decoded.registry, key, "Pictures", text), std::string(1024, '1') + '\0');
    EXPECT_EQ(Value(decoded.registry, std::string(kMakerKeyPath) + "\\Tamo 1.1x", "CommandLine", text), "");
    const auto maker = decoded.registry.OpenCurrentUserKey(kMakerKeyPath);
    EXPECT_FALSE(maker->QueryDefaultValueSize("Tamo King"));
    EXPECT_TRUE(maker->QueryDefaultValueSize("Tamo 1.1x"));

    struct File {
        const char* path;
        const char* content;
    };
    // The second path joins the folder in values[1] with the program's file name from values[0].
    // ReadHead succeeds with fewer than the four bytes asked for, so the empty file counts as
    // present.
    for (const File& f : {File{"C:\\K\\K.exe", "M"}, File{"C:\\G\\K.exe", "MZ"}, File{"C:\\G\\curlanguage.txt", ""}}) {
        std::string head;
        EXPECT_TRUE(decoded.files.ReadHead(f.path, 4, head)) << f.path;
        EXPECT_EQ(head, f.content) << f.path;
    }
}

// A value the decoder would read as another one is refused, not written as some other world.
TEST(ProbeWorld, RefusesWhatTheLayoutCannotHold) {
    SeedWorld tooMany;
    tooMany.before.resize(64);
    EXPECT_THROW(EncodeProbeWorld(tooMany), std::length_error);
    SeedWorld longText;
    longText.before = {SeedKey{CommonFilesName()}};
    longText.before[0].values[3] = TextData(std::string(128, 'd'));  // 256 bytes: past the length byte
    EXPECT_THROW(EncodeProbeWorld(longText), std::length_error);
    SeedWorld longFile;
    longFile.before = {SeedKey{TamoName("King")}};
    // The files in the test above hold up to two bytes; four are refused.
    longFile.before[0].files[0] = "MZ\x01\x02";
    EXPECT_THROW(EncodeProbeWorld(longFile), std::length_error);
}
