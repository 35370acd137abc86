/*
 * Tests the record a start probe leaves against its rules and aborts at the first broken one,
 * which a fuzzer reports as a crash. CheckProbeInvariants tests what holds for every record, then
 * takes a filled gameKeyName as the sign of a game and goes on to CheckGame or CheckNoGame.
 * CheckListing works apart from it: it reads the maker key again and compares the stored and
 * passed-over names with what it finds there.
 */
#include "fuzz/ProbeInvariants.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/LongPath.h"
#include "core/Utf8.h"
#include "probe/Discovery.h"
#include "texts/Languages.h"
#include "texts/TextTable.h"

namespace {

// Unlike assert, this still stops the run in a build with NDEBUG defined.
void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "start probe invariant broken: %s\n", rule);
    std::abort();
}

// N comes from the array's type, so the search stays inside the buffer even when no zero is there.
template <std::size_t N>
bool Terminated(const char (&text)[N]) {
    return std::memchr(text, '\0', N) != nullptr;
}


void CheckBuffers(const SetupStateRecord& state) {
    // 47 passes and 48 breaks the rule. UTF-16 units are counted, not bytes, so a name with
    // non-ASCII letters may take more than 47 bytes.
    Require(Utf16Length(state.found.gameKeyName.str()) < kShortNameSize, "gameKeyName has fewer than 48 characters");
    Require(Utf16Length(state.found.exeName.str()) < kShortNameSize, "exeName has fewer than 48 characters");
    Require(Terminated(state.found.gameKeyLang), "gameKeyLang is NUL-terminated");
    for (const auto& names : state.run.groupNames) {
        Require(std::memchr(names.data(), '\0', names.size()) != nullptr, "groupNames are NUL-terminated");
    }
}

bool TextsEmpty(const SetupStateRecord& state) {
    for (const std::string& text : state.texts.texts) {
        if (!text.empty()) return false;
    }
    return true;
}

bool TextsAreTable(const SetupStateRecord& state, LanguageIndex language) {
    for (std::size_t id = 0; id < kTextCount; ++id) {
        if (state.texts.texts[id] != TableText(language, static_cast<TextId>(id))) return false;
    }
    return true;
}

// An empty text fails too, and so does any sign or separator: "1,024" stops at the comma.
bool DigitsOnly(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// A chosen name begins with "Tamo " and does not go on with "1.1".
bool IsGameName(const std::string& name) {
    // The first test also guards the second: compare throws when its position is past the end, and
    // a match of "Tamo " proves five characters. "Tamo " alone passes, "Tamo 1.10" does not.
    return name.compare(0, 5, "Tamo ") == 0 && name.compare(5, 3, "1.1") != 0;
}

void CheckNoGame(const SetupStateRecord& state, bool gameFoldersFound) {
    // True is the flags' starting value here, not a finding, so they say nothing unless
    // gameKeyName is filled.
    Require(state.found.picturesFolderFound && state.found.gameFolderFound && state.found.exeFound,
            "without a game the outcome flags keep their initial value");
    Require(TextsEmpty(state), "without a game no texts are loaded");
    Require(state.texts.languageIndex == 0, "without a game the language stays English");
    Require(state.found.spaceText == kUnmeasuredSpaceText, "without a game no space figure is computed");
    Require(!gameFoldersFound, "without a game no resources are made");
}

void CheckGame(const SetupStateRecord& state, bool gameFoldersFound) {
    Require(IsGameName(state.found.gameKeyName.str()), "the chosen key has a game's name");
    Require(state.found.gameKeyPath == std::string(kMakerKeyPath) + "\\" + state.found.gameKeyName.str(),
            "gameKeyPath is the maker key and the chosen name");
    Require(state.found.exeName.c_str()[0] == '\\', "exeName begins with a backslash");
    // A path is tested only when its flag is set; a folder that was not found puts no demand on
    // its text.
    Require(!state.found.picturesFolderFound || IsFullPath(state.found.picturesFolder), "a found pictures folder is a full path");
    Require(!state.found.gameFolderFound || IsFullPath(state.found.gameFolder), "a found game folder is a full path");
    Require(TextsAreTable(state, state.texts.languageIndex), "the texts are the table of the chosen language");
    const bool bothFolders = state.found.picturesFolderFound && state.found.gameFolderFound;
    Require(gameFoldersFound == bothFolders, "the memory surface and brushes are made exactly when both folders were found");
    // With the pictures folder found and the game folder missing, exeFound must still be true, the
    // language 0 and the space figure unmeasured.
    if (!bothFolders) {
        Require(state.found.exeFound, "the executable is not checked without both folders");
        Require(state.texts.languageIndex == 0, "without both folders the language stays English");
    }
    if (!bothFolders || !state.found.exeFound) {
        Require(state.found.spaceText == kUnmeasuredSpaceText, "no space figure without a checked executable");
    }
}

// The names the listing keeps, read through a buffer no name outgrows: in listing order, the
// first 48 of those under 50 characters whose default value can be queried. A long or
// unusable name is passed over, never the end of the listing.
std::vector<std::string> ListedNames(Registry& registry) {
    std::vector<std::string> names;
    const std::unique_ptr<RegistryKey> maker = registry.OpenCurrentUserKey(kMakerKeyPath);
    if (!maker) return names;
    std::string name;
    // index moves on with every entry while the bound counts kept names, so a name passed over
    // costs no slot.
    for (std::uint32_t index = 0; names.size() < kGameKeyNameCount; ++index) {
        const ListedSubkey listed = maker->EnumSubkey(index, 1000, name);
        if (listed == ListedSubkey::End) break;
        // 49 units are kept, 50 are not. A name of 48 or 49 can thus be listed, yet CheckBuffers
        // bars it from being the chosen one.
        if (listed == ListedSubkey::Named && Utf16Length(name) < 50 && maker->QueryDefaultValueSize(name.c_str())) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

// The registry must still hold what the probe read. gameKeyCount must be at most 48 for the range
// below, a rule CheckProbeInvariants tests, so that check belongs first.
void CheckListing(const SetupStateRecord& state, Registry& registry) {
    const std::vector<std::string> stored(state.found.gameKeyNames.begin(), state.found.gameKeyNames.begin() + state.found.gameKeyCount);
    Require(stored == ListedNames(registry), "the stored names are the listing's usable names, in order");
    // Each stored name before the chosen one (every one without a game) was passed over, in
    // order; only the pictures' own key goes unsaid.
    std::vector<std::string> before;
    // With "CommonFiles", "Other", "Tamo 2" stored and "Tamo 2" chosen, before ends up holding
    // just "Other".
    for (const std::string& name : stored) {
        if (!state.found.gameKeyName.empty() && name == state.found.gameKeyName.str()) break;
        std::string lower;
        // Registry names ignore case, so any spelling must match. Setting bit 0x20 turns 'C'
        // (0x43) into 'c' (0x63); bytes outside A to Z stay as they are.
        for (const char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c | 0x20) : c;
        if (lower != "commonfiles") before.push_back(name);
    }
    std::vector<std::string> passedOver;
    for (const PassedOverKey& key : state.found.passedOverKeys) passedOver.push_back(key.name);
    Require(passedOver == before, "every stored name before the chosen one is passed over with a reason");
    // This holds one way only: exactly 48 usable names with none after them fill the list and
    // leave moreGameKeys false.
    Require(!state.found.moreGameKeys || state.found.gameKeyCount == kGameKeyNameCount,
            "keys follow the listing only when it is full");
}

void CheckProbeInvariants(const SetupStateRecord& state, bool normalLayout, bool gameFoldersFound) {
    CheckBuffers(state);
    Require(state.found.gameKeyCount <= kGameKeyNameCount, "at most 48 names are stored");
    // Has to hold before CheckGame, which looks up the table with this index.
    Require(state.texts.languageIndex < kLanguageCount, "languageIndex names a language block");
    Require(DigitsOnly(state.found.spaceText), "spaceText is digits only");
    // A fresh record has no name; only a successful choice gives it one.
    const bool gameFound = !state.found.gameKeyName.empty();
    // gameFound is needed in the condition because the three flags are also true when no game was
    // found.
    Require(normalLayout == (gameFound && state.found.picturesFolderFound && state.found.gameFolderFound && state.found.exeFound),
            "the result is true exactly when a game and all three of its parts were found");
    if (gameFound) {
        CheckGame(state, gameFoldersFound);
    } else {
        CheckNoGame(state, gameFoldersFound);
    }
}
