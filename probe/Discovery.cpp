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

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; }

std::string Lowered(const std::string& text) {
    std::string lower;
    for (const char c : text) lower += Lower(c);
    return lower;
}

// The pictures' own key under the maker's, which is never a game's.
bool IsCommonFilesKey(const std::string& name) {
    const std::string commonFiles = std::string(kCommonFilesKeyPath).substr(std::string(kMakerKeyPath).size() + 1);
    return Lowered(name) == Lowered(commonFiles);
}

// ".exe", a blank and more: a launcher's entry with arguments.
bool HasArguments(const std::string& commandLine) {
    const std::string lower = Lowered(commandLine);
    for (std::size_t at = lower.find(".exe"); at != std::string::npos; at = lower.find(".exe", at + 1)) {
        const std::size_t next = at + 4;
        if (next < lower.size() && (lower[next] == ' ' || lower[next] == '\t') &&
            lower.find_first_not_of(" \t", next) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The game's own entry is a bare path: a quoted one or one with arguments names no file, which
// says more than the step that failed on it.
PassedOver WhyNoFile(const std::string& commandLine, PassedOver step) {
    const std::size_t first = commandLine.find_first_not_of(" \t");
    if (first != std::string::npos && commandLine[first] == '"') return PassedOver::Quoted;
    if (HasArguments(commandLine)) return PassedOver::WithArguments;
    return step;
}

}  // namespace

std::string GameKeyPath(const std::string& name) { return std::string(kMakerKeyPath) + "\\" + name; }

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
    std::uint32_t index = 0;
    for (; found.gameKeyCount < kGameKeyNameCount; ++index) {
        std::string name;  // fresh, so that no place of the listing repeats the one before
        const ListedSubkey listed = makerKey->EnumSubkey(index, kSubkeyNameBufferSize, name);
        if (listed == ListedSubkey::End) break;
        if (listed == ListedSubkey::Unnamed || !makerKey->QueryDefaultValueSize(name.c_str())) continue;
        found.gameKeyNames[found.gameKeyCount++] = name;
    }
    if (found.gameKeyCount == kGameKeyNameCount) {
        std::string next;
        found.moreGameKeys = makerKey->EnumSubkey(index, kSubkeyNameBufferSize, next) != ListedSubkey::End;
    }
    return found.gameKeyCount > 0;
}

bool ChooseGameKey(ProbeFindings& found, Registry& registry, Files& files) {
    for (std::size_t i = 0; i < found.gameKeyCount; ++i) {
        const std::string& name = found.gameKeyNames[i];
        const auto passOver = [&](PassedOver why, const std::string& commandLine = {}) {
            found.passedOverKeys.push_back({name, why, commandLine});
        };
        if (!PassesNameFilter(name)) {
            if (!IsCommonFilesKey(name)) passOver(PassedOver::NotAGameName);
            continue;
        }
        if (!ShortName::Fits(name)) {
            passOver(PassedOver::NameTooLong);
            continue;
        }
        const std::string candidatePath = GameKeyPath(name);
        std::string commandLine;
        if (!ReadRegistryText(registry, candidatePath.c_str(), "CommandLine", commandLine)) {
            passOver(PassedOver::NoCommandLine);
            continue;
        }
        const std::string exeName = "\\" + ExeNameFromCommandLine(commandLine);
        if (!ShortName::Fits(exeName)) {
            passOver(WhyNoFile(commandLine, PassedOver::ExeNameTooLong), commandLine);
            continue;
        }
        if (!ReadFileHead(files, commandLine, 1)) {
            passOver(WhyNoFile(commandLine, PassedOver::ExeUnreadable), commandLine);
            continue;
        }
        found.exeName.Assign(exeName);
        found.gameKeyName.Assign(name);
        found.gameKeyPath = candidatePath;
        return true;
    }
    return false;
}

bool FindInstalledGame(ProbeFindings& found, Registry& registry, Files& files) {
    for (std::string& name : found.gameKeyNames) name.clear();
    found.gameKeyCount = 0;
    found.moreGameKeys = false;
    found.passedOverKeys.clear();
    if (!EnumerateGameKeys(found, registry)) return false;
    return ChooseGameKey(found, registry, files);
}
