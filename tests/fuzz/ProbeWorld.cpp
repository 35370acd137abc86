#include "fuzz/ProbeWorld.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Utf8.h"
#include "probe/Discovery.h"

namespace {

constexpr unsigned kMaxSubkeys = 64;  // more than the 48 names the program keeps
constexpr std::uint32_t kMaxDataBytes = 1100;  // past the 1024 that a registry read takes
constexpr std::uint32_t kMaxNameLength = 300;
constexpr std::size_t kNameLiteralLimit = 64;
constexpr std::size_t kDataLiteralLimit = 256;
constexpr std::size_t kSeriesNameLimit = 16;
constexpr std::size_t kFileContentLimit = 4;
const char* const kValueNames[] = {"CommandLine", "Directory", "Lang", "Pictures"};
const char* const kTamoPrefix = "Tamo ";
const char* const kOldTamoPrefix = "Tamo 1.1";

// The data as the program reads it: text types as UTF-8 (nothing when not exact), up to the
// first zero byte.
std::string AsText(const std::vector<std::uint8_t>& data, bool text) {
    std::string bytes(data.begin(), data.end());
    if (text && !Utf16BytesToUtf8(data.data(), data.size(), bytes)) return std::string();
    return bytes.substr(0, bytes.find('\0'));
}

// Registry text: the bytes as UTF-16 units, low byte first (an odd last byte dropped).
std::u16string AsUnits(const std::vector<std::uint8_t>& data) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    return units;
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
    switch (static_cast<NameKind>(in.Byte() % static_cast<unsigned>(NameKind::Count))) {
    case NameKind::AnyBytes: return KeyName(Literal(in, kNameLiteralLimit));
    case NameKind::Tamo: return KeyName(kTamoPrefix + Literal(in, kNameLiteralLimit));
    case NameKind::CommonFiles: return "CommonFiles";
    case NameKind::Repeated: {
        const std::uint32_t length = in.Below(kMaxNameLength + 1);
        return KeyName(std::string(length, static_cast<char>(in.Byte())));
    }
    case NameKind::TamoRepeated: {
        const std::uint32_t length = in.Below(kMaxNameLength - 5 + 1);
        return KeyName(kTamoPrefix + std::string(length, static_cast<char>(in.Byte())));
    }
    default: return KeyName(kOldTamoPrefix + Literal(in, kNameLiteralLimit));
    }
}

// Kinds: any bytes (zeros kept); a text with its terminating zero; one byte repeated to any
// length up to 1100, ending in a zero when the next byte is odd; a 32-bit number.
std::vector<std::uint8_t> DecodeData(FuzzBytes& in) {
    std::vector<std::uint8_t> data;
    switch (static_cast<DataKind>(in.Byte() % static_cast<unsigned>(DataKind::Count))) {
    case DataKind::AnyBytes: {
        const std::string bytes = Literal(in, kDataLiteralLimit);
        data.assign(bytes.begin(), bytes.end());
        break;
    }
    case DataKind::ZeroEnded: {
        const std::string bytes = Literal(in, kDataLiteralLimit);
        data.assign(bytes.begin(), bytes.end());
        data.push_back(0);
        break;
    }
    case DataKind::Repeated: {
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

// A content byte: 0xFF for a file that cannot be opened, else 0 to 3 bytes of any value.
void DecodeFile(FuzzBytes& in, const std::string& path, MemoryFiles& files) {
    const std::uint8_t content = in.Byte();
    if (content == kLockedFile) {
        files.AddLocked(path);
    } else {
        files.Add(path, in.Take(content % kFileContentLimit));
    }
}

void DecodeDisk(FuzzBytes& in, FakeDisk& disk) {
    disk.driveType = in.Byte();
    disk.logicalDrives = in.Word32();
    const bool freeSpaceFails = in.Byte() & 1;
    const std::uint64_t freeBytes = in.Word64();
    disk.freeBytes = freeSpaceFails ? std::nullopt : std::optional<std::uint64_t>(freeBytes);
}

// What one subkey holds; "CommandLine" and "Directory" also name the files that go with it.
void DecodeSubkey(FuzzBytes& in, MemoryRegistry& registry, MemoryFiles& files) {
    const std::string path = std::string(kMakerKeyPath) + "\\" + DecodeName(in);
    const std::uint8_t holds = in.Byte();
    registry.AddKey(path);
    if (holds & kDefaultValueFails) registry.FailDefaultValueQuery(path);
    std::string commandLine;
    std::string directory;
    for (int i = 0; i < 4; ++i) {
        if (!(holds & (kFirstValue << i))) continue;
        std::vector<std::uint8_t> data = DecodeData(in);
        const bool text = in.Byte() & 1;  // a text type: the program sees it as UTF-8
        if (i == 0) commandLine = AsText(data, text);
        if (i == 1) directory = AsText(data, text);
        if (text) {
            registry.SetUtf16(path, kValueNames[i], AsUnits(data));
        } else {
            registry.SetBytes(path, kValueNames[i], std::move(data));
        }
    }
    if (holds & kFileAtCommandLine) DecodeFile(in, commandLine, files);
    if (holds & kFileInFolder) DecodeFile(in, directory + ExeTail(commandLine), files);
    if (holds & kLanguageFile) DecodeFile(in, directory + "\\curlanguage.txt", files);
}

// Empty subkeys "<name>0", "<name>1" and so on, so that a short input can fill the name array.
void DecodeSeries(FuzzBytes& in, MemoryRegistry& registry) {
    const unsigned count = in.Byte() % kMaxSubkeys;
    const std::string name = KeyName(Literal(in, kSeriesNameLimit));
    for (unsigned i = 0; i < count; ++i) registry.AddKey(std::string(kMakerKeyPath) + "\\" + name + std::to_string(i));
}

// The writing side of each piece above, in the same order.
void EncodeName(const SeedName& name, FuzzBytesWriter& out) {
    out.Byte(static_cast<std::uint8_t>(name.kind));
    switch (name.kind) {
    case NameKind::CommonFiles: break;
    case NameKind::Repeated:
        out.Below(name.length, kMaxNameLength + 1);
        out.Byte(static_cast<std::uint8_t>(name.byte));
        break;
    case NameKind::TamoRepeated:
        out.Below(name.length, kMaxNameLength - 5 + 1);
        out.Byte(static_cast<std::uint8_t>(name.byte));
        break;
    default: out.Literal(name.text, kNameLiteralLimit);
    }
}

void EncodeData(const SeedData& data, FuzzBytesWriter& out) {
    out.Byte(static_cast<std::uint8_t>(data.kind));
    switch (data.kind) {
    case DataKind::Repeated:
        out.Below(data.length, kMaxDataBytes + 1);
        out.Byte(static_cast<std::uint8_t>(data.byte));
        if (data.length > 0) out.Byte(data.zeroEnded);
        break;
    case DataKind::Number: out.Word32(data.number); break;
    default: out.Literal(data.bytes, kDataLiteralLimit);
    }
    out.Byte(data.text);
}

void EncodeSubkey(const SeedKey& key, FuzzBytesWriter& out) {
    EncodeName(key.name, out);
    std::uint8_t holds = key.defaultValueFails ? kDefaultValueFails : 0;
    for (int i = 0; i < 4; ++i) {
        if (key.values[i]) holds |= kFirstValue << i;
    }
    const std::uint8_t fileBits[] = {kFileAtCommandLine, kFileInFolder, kLanguageFile};
    for (int i = 0; i < 3; ++i) {
        if (key.files[i]) holds |= fileBits[i];
    }
    out.Byte(holds);
    for (const std::optional<SeedData>& value : key.values) {
        if (value) EncodeData(*value, out);
    }
    for (const std::optional<std::string>& content : key.files) {
        if (content) out.Literal(*content, kFileContentLimit);
    }
}

void EncodeSubkeys(const std::vector<SeedKey>& keys, FuzzBytesWriter& out) {
    out.Modulo(keys.size(), kMaxSubkeys);
    for (const SeedKey& key : keys) EncodeSubkey(key, out);
}

}  // namespace

std::string EncodeProbeWorld(const SeedWorld& world) {
    FuzzBytesWriter out;
    out.Byte(world.driveType);
    out.Word32(world.logicalDrives);
    out.Byte(world.freeSpaceFails);
    out.Word64(world.freeBytes);
    out.Byte(world.makerKey);
    EncodeSubkeys(world.before, out);
    out.Modulo(world.seriesCount, kMaxSubkeys);
    out.Literal(world.seriesName, kSeriesNameLimit);
    EncodeSubkeys(world.after, out);
    return out.bytes();
}

SeedData TextData(const std::string& ascii) {
    SeedData data;
    data.kind = DataKind::ZeroEnded;
    for (char c : ascii) data.bytes += std::string{c, '\0'};
    data.text = true;
    return data;
}

SeedData NumberData(std::uint32_t number) {
    SeedData data;
    data.kind = DataKind::Number;
    data.number = number;
    return data;
}

SeedData RepeatedData(char byte, std::uint32_t length, bool zeroEnded) {
    SeedData data;
    data.kind = DataKind::Repeated;
    data.byte = byte;
    data.length = length;
    data.zeroEnded = zeroEnded;
    return data;
}

SeedName TamoName(const std::string& game) { return {NameKind::Tamo, game}; }

SeedName CommonFilesName() { return {NameKind::CommonFiles}; }

void DecodeProbeWorld(FuzzBytes& in, ProbeWorld& world) {
    DecodeDisk(in, world.disk);
    if (in.Byte() & 1) world.registry.AddKey(kMakerKeyPath);
    const unsigned before = in.Byte() % kMaxSubkeys;
    for (unsigned i = 0; i < before; ++i) DecodeSubkey(in, world.registry, world.files);
    DecodeSeries(in, world.registry);
    const unsigned after = in.Byte() % kMaxSubkeys;
    for (unsigned i = 0; i < after; ++i) DecodeSubkey(in, world.registry, world.files);
}
