#include "fuzz/ProbeWorld.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "probe/Discovery.h"

namespace {

constexpr unsigned kMaxSubkeys = 64;  // more than the 48 names the program keeps
constexpr unsigned kMaxFiles = 8;
constexpr std::uint32_t kMaxDataBytes = 1100;  // past the 1024 that a registry read takes
constexpr std::uint32_t kMaxNameLength = 300;

// What a subkey held, for the file paths that refer to it.
struct DecodedKey {
    std::string commandLine;  // as text: the data up to its first zero byte
    std::string directory;
};

std::string AsText(const std::vector<std::uint8_t>& data) {
    const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
    return std::string(data.begin(), end);
}

std::string Literal(FuzzBytes& in, std::size_t limit) { return in.Take(in.Byte() % limit); }

// A registry name holds no backslash (it would split the path) and no zero byte.
std::string KeyName(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '_');
    std::replace(name.begin(), name.end(), '\0', '_');
    return name;
}

// Kinds: any short bytes; "Tamo " and short bytes; "CommonFiles"; one byte repeated to any
// length up to 300; "Tamo " and a repeated byte; "Tamo 1.1" and short bytes.
std::string DecodeName(FuzzBytes& in) {
    switch (in.Byte() % 6) {
    case 0: return KeyName(Literal(in, 64));
    case 1: return KeyName("Tamo " + Literal(in, 64));
    case 2: return "CommonFiles";
    case 3: {
        const std::uint32_t length = in.Below(kMaxNameLength + 1);
        return KeyName(std::string(length, static_cast<char>(in.Byte())));
    }
    case 4: {
        const std::uint32_t length = in.Below(kMaxNameLength - 5 + 1);
        return KeyName("Tamo " + std::string(length, static_cast<char>(in.Byte())));
    }
    default: return KeyName("Tamo 1.1" + Literal(in, 64));
    }
}

// Kinds: any bytes (zeros kept); a text with its terminating zero; one byte repeated to any
// length up to 1100, ending in a zero when the next byte is odd; a 32-bit number.
std::vector<std::uint8_t> DecodeData(FuzzBytes& in) {
    std::vector<std::uint8_t> data;
    switch (in.Byte() % 4) {
    case 0: {
        const std::string bytes = Literal(in, 256);
        data.assign(bytes.begin(), bytes.end());
        break;
    }
    case 1: {
        const std::string bytes = Literal(in, 256);
        data.assign(bytes.begin(), bytes.end());
        data.push_back(0);
        break;
    }
    case 2: {
        const std::uint32_t length = in.Below(kMaxDataBytes + 1);
        data.assign(length, in.Byte());
        if (!data.empty() && (in.Byte() & 1)) data.back() = 0;
        break;
    }
    default: {
        const std::uint32_t value = in.Word32();
        for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<std::uint8_t>(value >> shift));
        break;
    }
    }
    return data;
}

// The backslash and file name that end a command line, or a lone backslash.
std::string ExeTail(const std::string& commandLine) {
    const std::size_t slash = commandLine.rfind('\\');
    return slash == std::string::npos ? "\\" : commandLine.substr(slash);
}

// Kinds, the first three about one decoded subkey: its command line; its folder with the
// command line's file name; its folder's language file; any short bytes.
std::string DecodeFilePath(FuzzBytes& in, const std::vector<DecodedKey>& keys) {
    const unsigned kind = in.Byte() % 4;
    if (kind == 3 || keys.empty()) return Literal(in, 64);
    const DecodedKey& key = keys[in.Byte() % keys.size()];
    switch (kind) {
    case 0: return key.commandLine;
    case 1: return key.directory + ExeTail(key.commandLine);
    default: return key.directory + "\\curlanguage.txt";
    }
}

void DecodeFile(FuzzBytes& in, const std::vector<DecodedKey>& keys, MemoryFiles& files) {
    const std::string path = DecodeFilePath(in, keys);
    const std::uint8_t content = in.Byte();
    if (content == 0xFF) {
        files.AddLocked(path);
    } else {
        files.Add(path, in.Take(content % 4));  // empty, or one to three bytes of any value
    }
}

void DecodeDisk(FuzzBytes& in, FakeDisk& disk) {
    disk.driveType = in.Byte();
    disk.logicalDrives = in.Word32();
    const bool freeSpaceFails = in.Byte() & 1;
    const std::uint64_t freeBytes = in.Word64();
    disk.freeBytes = freeSpaceFails ? std::nullopt : std::optional<std::uint64_t>(freeBytes);
}

DecodedKey DecodeSubkey(FuzzBytes& in, MemoryRegistry& registry) {
    const std::string path = std::string(kMakerKeyPath) + "\\" + DecodeName(in);
    const std::uint8_t holds = in.Byte();
    registry.AddKey(path);
    if (holds & 1) registry.FailDefaultValueQuery(path);
    DecodedKey key;
    static const char* const kValueNames[] = {"CommandLine", "Directory", "Lang", "Pictures"};
    for (int i = 0; i < 4; ++i) {
        if (!(holds & (2 << i))) continue;
        std::vector<std::uint8_t> data = DecodeData(in);
        if (i == 0) key.commandLine = AsText(data);
        if (i == 1) key.directory = AsText(data);
        registry.SetBytes(path, kValueNames[i], std::move(data));
    }
    return key;
}

}  // namespace

void DecodeProbeWorld(FuzzBytes& in, ProbeWorld& world) {
    DecodeDisk(in, world.disk);
    if (in.Byte() & 1) world.registry.AddKey(kMakerKeyPath);
    std::vector<DecodedKey> keys;
    const unsigned subkeys = in.Byte() % kMaxSubkeys;
    for (unsigned i = 0; i < subkeys; ++i) keys.push_back(DecodeSubkey(in, world.registry));
    const unsigned files = in.Byte() % kMaxFiles;
    for (unsigned i = 0; i < files; ++i) DecodeFile(in, keys, world.files);
}
