#pragma once
// The machine a dialog case finds, built from the words of its row. With no words it is the
// complete game Tamo King as its own setup leaves it (keys, folder, Tamo.exe) without a
// language file, so English. The words:
//   no-maker-key          no Software\Tolvaren at all (the folders stay)
//   commonfiles-only      only Software\Tolvaren\CommonFiles
//   lang-file=D           curlanguage.txt holds D
//   lang-number=N         the game key's "Lang" is the number N
//   exe-elsewhere         "CommandLine" names a Tamo.exe outside the game folder, which has none
//   decoys                "Tamo 1.1" (Russian) and "Tamo Figures" (quoted "CommandLine",
//                         Esperanto), complete, listed before "Tamo King"
//   readonly-picture      the pictures folder holds the frozen picture file pi0860tamo
//   held-picture=NNNN     an older piNNNNtamo that this program holds open, sharing only reading
//   pictures=missing      "Pictures" names a folder that does not exist
//   pictures=full-disk    "Pictures" is \Pictures on the 1 MiB drive (E2E_SMALL_DRIVE)
//   pictures=letters      "Pictures" is C:\Games\Bilder für Tamo Εικόνες 图片 😀
//   pictures=deep         "Pictures" is 300 characters deep: its picture paths pass 259
//   pictures=empty        "Pictures" is empty, and the program starts in C:\ (its current drive)
//   key=letters           the game key is "Tamo 王国" (give it first)
//   game=letters          the game folder is C:\Games\Café 王国 (give it before lang-file)
//   from-downloads        the program runs as a copy in a downloads folder that holds libraries
//                         planted under system names (PlantedLibraries.h); none may load
//   from-downloads=wine-defaults  the same, with Wine's own settings for those names
//   locale=NAME           the case's group runs in that system locale (a Russian Windows...)
//   dpi=N                 the case's group runs at that display scale
#include <memory>
#include <string>
#include <vector>

#include "tests/wine/e2e/lib/Groups.h"
#include "tests/wine/e2e/lib/PlantedLibraries.h"
#include "tests/wine/e2e/lib/World.h"

constexpr char kMakerKey[] = "HKCU\\Software\\Tolvaren";
constexpr char kGamesFolder[] = "C:\\Games";

struct GameWorld {
    std::string gameKey = std::string(kMakerKey) + "\\Tamo King";
    std::string gameFolder = "C:\\Games\\Tamo King";
    std::string pictures = "C:\\Games\\Tolvaren Pictures";  // as the registry names it
    std::string startFolder;  // where the program starts; empty: this program's
    std::unique_ptr<HeldFile> held;
    std::unique_ptr<PlantedLibraries> planted;  // from-downloads: the program to start is its copy
    std::vector<std::string> faults;  // words that could not be laid out
    std::string skip;                 // why the case cannot run here
};

// The group of a row's words: its locale and dpi words.
RunGroup GroupOfWorld(const std::string& words);
// Takes away what any case laid out, then lays out the words' machine.
GameWorld BuildWorld(const std::string& words);
void ResetWorld();
// The product's entry in the installed-programs list and the folder of the program's kept copy.
std::string ProductKey();
std::string ProgramCopyFolderHere();
// Every file and key a case may touch, to tell whether the program wrote anything.
std::string WorldState();
std::string SmallDrive();  // "T:", or empty when the driver has none
std::vector<std::string> Words(const std::string& text);
