#include "app/CommandLine.h"

namespace {

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// True when text begins with prefix, which is given in upper case.
bool StartsWithSwitch(const std::u16string& text, const std::u16string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (AsciiUpper(text[i]) != prefix[i]) return false;
    }
    return true;
}

bool IsSwitch(const std::u16string& text, const std::u16string& name) {
    return text.size() == name.size() && StartsWithSwitch(text, name);
}

bool IsSilentSwitch(const std::u16string& argument) {
    return IsSwitch(argument, u"/S") || IsSwitch(argument, u"/VERYSILENT");
}

// What launchers pass to other installers; this program never restarts, asks to cancel or makes icons.
bool IsIgnoredSwitch(const std::u16string& argument) {
    for (const char16_t* name : {u"/NORESTART", u"/SP-", u"/NOCANCEL", u"/NOICONS"}) {
        if (IsSwitch(argument, name)) return true;
    }
    return false;
}

// A process id in decimal digits, not 0.
bool ParseProcessId(const std::u16string& text, std::uint32_t& id) {
    if (text.empty() || text.size() > 10) return false;
    std::uint64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    if (value == 0 || value > 0xFFFFFFFFu) return false;
    id = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::u16string>& arguments) {
    CommandLine line;
    const std::u16string logSwitch = u"/LOG=";
    const std::u16string removeCopySwitch = u"/REMOVECOPY=";
    bool logGiven = false;
    auto reject = [&line](const std::u16string& argument) {
        if (line.wellFormed) line.problem = argument;
        line.wellFormed = false;
    };
    for (const std::u16string& argument : arguments) {
        if (IsSilentSwitch(argument)) {
            line.silent = true;
        } else if (IsSwitch(argument, u"/SILENT")) {
            line.selfDriven = true;
        } else if (IsSwitch(argument, u"/UNINSTALL")) {
            line.uninstall = true;
        } else if (StartsWithSwitch(argument, removeCopySwitch) && ParseProcessId(argument.substr(removeCopySwitch.size()), line.removeCopyAfter)) {
            continue;
        } else if (IsSwitch(argument, u"/SUPPRESSMSGBOXES")) {
            line.suppressBoxes = true;
        } else if (IsIgnoredSwitch(argument)) {
            continue;
        } else if (IsSwitch(argument, u"/LOG") && !logGiven) {
            logGiven = true;
            line.logInTemp = true;
        } else if (StartsWithSwitch(argument, logSwitch) && !logGiven && argument.size() > logSwitch.size()) {
            logGiven = true;
            line.logPath = argument.substr(logSwitch.size());
        } else {
            reject(argument);
        }
    }
    return line;
}
