/*
 * Turns the words of a test row into files and registry values. BuildWorld clears what earlier
 * cases left, lays down the complete game, then applies the words from left to right. The gameKey,
 * gameFolder and pictures fields follow these changes, so a later word works on the place an
 * earlier one chose, and the order of words matters. A step that fails adds a line to faults and
 * the build goes on, while skip tells that the machine lacks what the case needs. WorldState lists
 * the same places as text, to compare before and after a run.
 */
#include "tests/wine/e2e/lib/GameWorld.h"

#include <cstdlib>
#include <sstream>

#include "install/ProductEntry.h"
#include "tests/wine/e2e/lib/Text.h"

namespace {

constexpr char kGameExe[] = "MZ\x90\x00 stands in for the game\n";

// Takes what follows the first '=': "lang-file=4" gives "4". A word without '=' comes back whole,
// because npos + 1 is 0.
std::string Value(const std::string& word) { return word.substr(word.find('=') + 1); }

void Expect(GameWorld& world, bool done, const std::string& what) {
    if (!done) world.faults.push_back(what);
}

void LayGame(GameWorld& w, const std::string& key, const std::string& folder, const std::string& exe) {
    Expect(w, files::MakeFolders(folder) && files::Write(folder + "\\Tamo.exe", exe), "could not write " + folder);
    Expect(w, reg::SetString(key, "CommandLine", folder + "\\Tamo.exe") && reg::SetString(key, "Directory", folder),
           "could not write " + key);
}

// Keeps the field and the registry value in step, as held-picture= builds its path from the field.
// The folder is not made here, so callers that want it to exist must make it.
void SetPictures(GameWorld& w, const std::string& folder) {
    w.pictures = folder;
    Expect(w, reg::SetString(std::string(kMakerKey) + "\\CommonFiles", "Pictures", folder), "could not set Pictures");
}

void Decoy(GameWorld& w, const std::string& name, const std::string& language, const std::string& commandLine) {
    const std::string folder = std::string(kGamesFolder) + "\\" + name;
    const std::string key = std::string(kMakerKey) + "\\" + name;
    Expect(w, files::MakeFolders(folder) && files::Write(folder + "\\Tamo.exe", "MZ") &&
                  files::Write(folder + "\\curlanguage.txt", language),
           "could not write " + folder);
    Expect(w, reg::SetString(key, "CommandLine", commandLine) && reg::SetString(key, "Directory", folder),
           "could not write " + key);
}

}  // namespace

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string SmallDrive() { return Utf8(Environment(L"E2E_SMALL_DRIVE")); }

// Starts from the default group and reads only two kinds of word; the display flag stays true.
// With "dpi=144" alone the locale remains C.UTF-8, and a repeated word overrides the one before.
RunGroup GroupOfWorld(const std::string& words) {
    RunGroup group;
    for (const std::string& word : Words(words)) {
        if (StartsWith(word, "locale=")) group.locale = Value(word);
        if (StartsWith(word, "dpi=")) group.dpi = std::atoi(Value(word).c_str());
    }
    return group;
}

std::string ProductKey() { return std::string("HKCU\\") + kUninstallKeyPath; }

// Empty when LOCALAPPDATA is unset; callers must test for that before they remove or list the
// folder.
std::string ProgramCopyFolderHere() {
    const char* local = std::getenv("LOCALAPPDATA");
    return local ? std::string(local) + "\\Programs\\" SETUP_PRODUCT_NAME : std::string();
}

void ResetWorld() {
    files::RemoveTree(kGamesFolder);
    reg::DeleteTree(ProductKey());
    if (!ProgramCopyFolderHere().empty()) files::RemoveTree(ProgramCopyFolderHere());
    reg::DeleteTree(kMakerKey);
    for (const std::string& name : files::Names(kFrozenPicturesFolder)) {
        const std::string path = std::string(kFrozenPicturesFolder) + "\\" + name;
        // The first frozen file stays because readonly-picture needs it in place; anything else in
        // the folder goes.
        if (path != kFrozenFiles[0].path) files::RemoveTree(path);
    }
    // Without the test an unset drive would give \Pictures, a folder at the root of the current
    // drive.
    if (!SmallDrive().empty()) files::RemoveTree(SmallDrive() + "\\Pictures");
}

GameWorld BuildWorld(const std::string& words) {
    // A held file of an earlier GameWorld must be closed by now, since its handle shares only
    // reading and would keep the file from being removed.
    ResetWorld();
    GameWorld w;
    LayGame(w, w.gameKey, w.gameFolder, kGameExe);
    Expect(w, files::MakeFolders(w.pictures), "could not make the pictures folder");
    SetPictures(w, w.pictures);
    const std::string letters = "Bilder für Tamo Εικόνες 图片 😀";
    for (const std::string& word : Words(words)) {
        if (word == "no-maker-key") {
            // Takes CommonFiles with it. A later word that sets a value under this key makes it
            // anew, so this one belongs last.
            Expect(w, reg::DeleteTree(kMakerKey), "could not remove the maker key");
        } else if (word == "commonfiles-only") {
            Expect(w, reg::DeleteTree(w.gameKey), "could not remove the game key");
        } else if (StartsWith(word, "lang-file=")) {
            Expect(w, files::Write(w.gameFolder + "\\curlanguage.txt", Value(word)), "could not write curlanguage.txt");
        } else if (StartsWith(word, "lang-number=")) {
            Expect(w, reg::SetDword(w.gameKey, "Lang", std::strtoul(Value(word).c_str(), nullptr, 10)), "could not set Lang");
        } else if (word == "exe-elsewhere") {
            const std::string launcher = std::string(kGamesFolder) + "\\Launcher";
            Expect(w, files::MakeFolders(launcher) && files::Write(launcher + "\\Tamo.exe", kGameExe) &&
                          files::RemoveTree(w.gameFolder + "\\Tamo.exe"),
                   "could not move Tamo.exe");
            Expect(w, reg::SetString(w.gameKey, "CommandLine", launcher + "\\Tamo.exe"), "could not set CommandLine");
        } else if (word == "decoys") {
            Decoy(w, "Tamo 1.1", "4", "C:\\Games\\Tamo 1.1\\Tamo.exe");
            Decoy(w, "Tamo Figures", "3", "\"C:\\Games\\Tamo Figures\\Tamo.exe\"");
        } else if (word == "readonly-picture") {
            if (!IsFrozen(kFrozenFiles[0])) w.skip = "the driver could not make a file read-only here";
            SetPictures(w, kFrozenPicturesFolder);
        } else if (StartsWith(word, "held-picture=")) {
            // "held-picture=0860" gives pi0860tamo in the pictures folder of this moment, so a
            // pictures word has to come before it. The file is written first because the open
            // handle would refuse a later write.
            const std::string path = w.pictures + "\\pi" + Value(word) + "tamo";
            Expect(w, files::Write(path, kOlderPicture), "could not write " + path);
            w.held = std::make_unique<HeldFile>(path);
            Expect(w, w.held->Held(), "could not hold " + path + ": error " + std::to_string(w.held->Error()));
        } else if (word == "from-downloads" || word == "from-downloads=wine-defaults") {
            w.planted = std::make_unique<PlantedLibraries>(word == "from-downloads"
                                                               ? PlantedLibraries::Preference::NativeFirst
                                                               : PlantedLibraries::Preference::WineDefaults);
            Expect(w, w.planted->Fault().empty(), w.planted->Fault());
        } else if (word == "pictures=missing") {
            SetPictures(w, "C:\\Games\\Not There");
        } else if (word == "pictures=full-disk") {
            if (SmallDrive().empty()) w.skip = "the driver has no small drive here";
            // A missing drive is already told by skip and must not count as a fault too.
            Expect(w, SmallDrive().empty() || files::MakeFolders(SmallDrive() + "\\Pictures"), "no small drive folder");
            SetPictures(w, SmallDrive() + "\\Pictures");
        } else if (word == "pictures=letters" || word == "pictures=deep") {
            std::string name = letters;
            if (word == "pictures=deep") {
                // Each part has 28 + 60 = 88 characters, well under the 255 a single name may
                // have; four of them with three separators make 355, past the 259 of a plain
                // Windows path.
                const std::string part = "Tiefer Ordner für Bilder 图片 " + std::string(60, 'd');
                name = part + "\\" + part + "\\" + part + "\\" + part;
            }
            const std::string folder = std::string(kGamesFolder) + "\\" + name;
            Expect(w, files::MakeFolders(folder), "could not make " + folder);
            SetPictures(w, folder);
        } else if (word == "pictures=empty") {
            SetPictures(w, "");
            w.pictures = "";
            w.startFolder = "C:\\";
        } else if (word == "key=letters") {
            // What earlier words set in the old key, such as Lang, is lost here; later words write
            // to the new one through gameKey.
            Expect(w, reg::DeleteTree(w.gameKey), "could not remove the game key");
            w.gameKey = std::string(kMakerKey) + "\\Tamo 王国";
            Expect(w, reg::SetString(w.gameKey, "CommandLine", w.gameFolder + "\\Tamo.exe") &&
                          reg::SetString(w.gameKey, "Directory", w.gameFolder),
                   "could not write the key");
        } else if (word == "game=letters") {
            const std::string folder = std::string(kGamesFolder) + "\\Café 王国";
            // The rename takes along what the folder holds. Both registry values are then written
            // anew, which would undo the "CommandLine" of an exe-elsewhere given before.
            Expect(w, MoveFileW(W(w.gameFolder).c_str(), W(folder).c_str()) != FALSE, "could not rename the game folder");
            w.gameFolder = folder;
            Expect(w, reg::SetString(w.gameKey, "CommandLine", folder + "\\Tamo.exe") &&
                          reg::SetString(w.gameKey, "Directory", folder),
                   "could not write the key");
        } else if (!StartsWith(word, "locale=") && !StartsWith(word, "dpi=")) {
            // locale= and dpi= are passed over because GroupOfWorld reads them; any other word,
            // such as a misspelt one, becomes a fault instead of quietly testing the plain game.
            w.faults.push_back("unknown world word '" + word + "'");
        }
    }
    return w;
}

std::string WorldState() {
    std::string state = files::Listing(kGamesFolder) + files::Listing(kFrozenPicturesFolder);
    if (!SmallDrive().empty()) state += files::Listing(SmallDrive());
    // Names right under C: show a file written to the root, where the program starts with
    // pictures=empty.
    for (const std::string& name : files::Names("C:")) state += "C:\\" + name + "\n";
    if (!ProgramCopyFolderHere().empty()) state += files::Listing(ProgramCopyFolderHere());
    return state + reg::Listing(kMakerKey) + reg::Listing(ProductKey());
}
