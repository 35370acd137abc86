#include "probe/Discovery.h"
#include "probe/ReadOperations.h"

namespace {

constexpr std::size_t kSubkeyNameBufferSize = 50;  // characters with the terminator
constexpr const char* kGamePrefix = "Tamo ";
constexpr std::size_t kGamePrefixLength = 5;
constexpr const char* kExcludedVersion = "1.1";

// "Tamo " and not "1.1" right after it; so "Tamo 1.10" is passed over too.
bool PassesNameFilter(const std::string& name) {
    if (name.size() < kGamePrefixLength || name.compare(0, kGamePrefixLength, kGamePrefix) != 0) return false;
    return name.compare(kGamePrefixLength, 3, kExcludedVersion) != 0;
}

}  // namespace

std::string ExeNameFromCommandLine(const std::string& commandLine) {
    const std::size_t n = commandLine.size();
    if (n < 5) return std::string();
    // Positions 0 to 3 are never looked at: a backslash there is not a separator.
    for (std::size_t p = n - 1; p >= 4; --p) {
        if (commandLine[p] == '\\') return commandLine.substr(p + 1);
    }
    return std::string();
}

bool EnumerateGameKeys(ProbeFindings& found, Registry& registry) {
    const std::unique_ptr<RegistryKey> makerKey = registry.OpenCurrentUserKey(kMakerKeyPath);
    if (!makerKey) return false;
    // The listing stops when the array is full: only stored names are ever examined. A name
    // that cannot be used is passed over, as another product of the maker may have a long one.
    for (std::uint32_t index = 0; found.gameKeyCount < kGameKeyNameCount; ++index) {
        std::string name;  // fresh, so that no place of the listing repeats the one before
        const ListedSubkey listed = makerKey->EnumSubkey(index, kSubkeyNameBufferSize, name);
        if (listed == ListedSubkey::End) break;
        if (listed == ListedSubkey::Unnamed || !makerKey->QueryDefaultValueSize(name.c_str())) continue;
        found.gameKeyNames[found.gameKeyCount++] = name;
    }
    return found.gameKeyCount > 0;
}

bool ChooseGameKey(ProbeFindings& found, Registry& registry, Files& files) {
    for (std::size_t i = 0; i < found.gameKeyCount; ++i) {
        const std::string& name = found.gameKeyNames[i];
        if (!PassesNameFilter(name) || !ShortName::Fits(name)) continue;
        const std::string candidatePath = found.gameKeyPath + name;
        std::string commandLine;
        if (!ReadRegistryString(registry, candidatePath.c_str(), "CommandLine", commandLine)) continue;
        const std::string exeName = "\\" + ExeNameFromCommandLine(commandLine);
        if (!ShortName::Fits(exeName)) continue;
        if (!ReadFileHead(files, found.fileHead, commandLine, 1)) continue;
        found.exeName.Assign(exeName);
        found.gameKeyName.Assign(name);
        return true;
    }
    return false;
}

bool FindInstalledGame(ProbeFindings& found, Registry& registry, Files& files) {
    for (std::string& name : found.gameKeyNames) name.clear();
    found.gameKeyCount = 0;
    if (!EnumerateGameKeys(found, registry)) return false;
    return ChooseGameKey(found, registry, files);
}
