/*
 * Reads the arguments in one pass into a CommandLine record, trying the switches in a fixed order
 * and rejecting what none of them takes. A bad argument does not end the pass, so a /S after it
 * still sets silent and the caller can tell whether boxes are allowed. Only the first bad argument
 * is kept, and HelpAsked looks at that one alone.
 */
#include "app/CommandLine.h"

#include <string_view>

#include "core/Switches.h"

namespace {

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// True when text begins with prefix, which is ASCII in upper case.
bool StartsWithSwitch(const std::u16string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (AsciiUpper(text[i]) != static_cast<unsigned char>(prefix[i])) return false;
    }
    return true;
}

bool IsSwitch(const std::u16string& text, std::string_view name) {
    return text.size() == name.size() && StartsWithSwitch(text, name);
}

bool IsSilentSwitch(const std::u16string& argument) {
    return IsSwitch(argument, kShortSilentSwitch.name) || IsSwitch(argument, kVerySilentSwitch.name);
}

// What launchers pass to other installers; this program never restarts, asks to cancel or makes icons.
bool IsIgnoredSwitch(const std::u16string& argument) {
    for (std::string_view name : kAcceptedSwitches) {
        if (IsSwitch(argument, name)) return true;
    }
    return false;
}

// A process's handle or id in decimal digits, not 0.
bool ParseProcessId(const std::u16string& text, std::uint32_t& id) {
    // Ten digits are enough for 4294967295 and keep the sum far below the 64-bit limit; leading
    // zeros count towards the ten.
    if (text.empty() || text.size() > 10) return false;
    std::uint64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    // Ten digits can still exceed 32 bits, as 4294967296 does. The id is written only after this
    // test, so a refused text leaves removeCopyAfter as it was.
    if (value == 0 || value > 0xFFFFFFFFu) return false;
    id = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::u16string>& arguments) {
    CommandLine line;
    const std::size_t logPathStart = kLogToSwitch.name.size();
    bool logGiven = false;
    auto reject = [&line](const std::u16string& argument) {
        // A wellFormed that is still true marks the first rejection, so it must be tested before
        // it is cleared.
        if (line.wellFormed) line.problem = argument;
        line.wellFormed = false;
    };
    for (const std::u16string& argument : arguments) {
        if (IsSilentSwitch(argument)) {
            line.silent = true;
        } else if (IsSwitch(argument, kSilentSwitch.name)) {
            line.selfDriven = true;
        } else if (IsSwitch(argument, kUninstallSwitch.name)) {
            line.uninstall = true;
        } else if (StartsWithSwitch(argument, kRemoveCopySwitch) &&
                   ParseProcessId(argument.substr(kRemoveCopySwitch.size()), line.removeCopyAfter)) {
            continue;
        } else if (IsSwitch(argument, kSuppressBoxesSwitch.name)) {
            line.suppressBoxes = true;
        } else if (IsIgnoredSwitch(argument)) {
            continue;
        } else if (IsSwitch(argument, kLogSwitch.name) && !logGiven) {
            // Both forms share logGiven: after /LOG, a /LOG=a.txt fails both tests and is
            // rejected, leaving logInTemp set.
            logGiven = true;
            line.logInTemp = true;
        } else if (StartsWithSwitch(argument, kLogToSwitch.name) && !logGiven && argument.size() > logPathStart) {
            logGiven = true;
            line.logPath = argument.substr(logPathStart);
        } else {
            reject(argument);
        }
    }
    return line;
}

bool CommandLine::HelpAsked() const { return IsSwitch(problem, kHelpSwitch.name); }
