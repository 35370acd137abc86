// The start probe over the real registry, files and disk in process: which game key is chosen,
// the folders, the executable checks, the language, the free-space figure, and how registry
// values reach the core. Wine lists subkeys sorted by name, case-insensitively; the layouts
// below rely on that order.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/StartSequence.h"
#include "probe/ReadOperations.h"
#include "probe/SpaceText.h"
#include "tests/wine/e2e/lib/GameWorld.h"
#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/World.h"
#include "tests/wine/tools/TextForms.h"
#include "win32/DiskWin.h"
#include "win32/FilesWin.h"
#include "win32/RegistryWin.h"

namespace {

class NoResources : public Resources {
public:
    ByteView Bitmap(int) override { return {}; }
    std::string String(int) override { return {}; }
};

// One key under the maker's with its text values and an optional "Lang" number.
struct KeyRow {
    std::string name;
    std::vector<std::pair<std::string, std::string>> texts;
    long lang = -1;
};

struct Probed {
    bool normal = false;
    SetupStateRecord state;
    std::string KeyNames() const {
        std::string names;
        for (std::size_t i = 0; i < state.found.gameKeyCount; ++i) names += (i ? "|" : "") + state.found.gameKeyNames[i];
        return names;
    }
    int TextsLoaded() const {
        int loaded = 0;
        for (const std::string& text : state.texts.texts) loaded += text.empty() ? 0 : 1;
        return loaded;
    }
};

const KeyRow kPictures = {"CommonFiles", {{"Pictures", "C:\\Tamo\\Pictures"}}};

KeyRow Game(const std::string& name, const std::string& exe, const std::string& folder, long lang = -1) {
    return {name, {{"CommandLine", exe}, {"Directory", folder}}, lang};
}

class Probe : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        for (const char* exe : {"King\\King.exe", "Puzzles\\Puzzles.exe", "Old\\Old.exe", "Figures\\Figures.exe",
                                "Belarus\\King.exe"}) {
            const std::string path = std::string("C:\\Games\\") + exe;
            ASSERT_TRUE(files::MakeFolders(path.substr(0, path.rfind('\\'))) && files::Write(path, "MZ"));
        }
        ASSERT_TRUE(files::Write("C:\\King.exe", "MZ"));
        ASSERT_TRUE(files::Write("C:\\Games\\King\\curlanguage.txt", "5"));  // Ukrainian
        ASSERT_TRUE(files::MakeFolders("C:\\Tamo\\Pictures"));
    }
    void TearDown() override {
        ResetWorld();
        files::RemoveTree("C:\\Tamo");
        files::RemoveTree("C:\\King.exe");
        reg::DeleteTree("HKCU\\Software\\ProbeValues");
    }
    void Load(const std::vector<KeyRow>& rows) {
        ASSERT_TRUE(reg::DeleteTree(kMakerKey));
        for (const KeyRow& row : rows) {
            const std::string key = std::string(kMakerKey) + "\\" + row.name;
            ASSERT_TRUE(reg::CreateKey(key)) << key;
            for (const auto& [name, value] : row.texts) ASSERT_TRUE(reg::SetString(key, name, value));
            if (row.lang >= 0) {
                ASSERT_TRUE(reg::SetDword(key, "Lang", static_cast<DWORD>(row.lang)));
            }
        }
    }
    Probed Run() {
        RegistryWin registry;
        FilesWin filesWin;
        DiskWin disk;
        NoResources resources;
        Services services{registry, filesWin, disk, resources};
        Probed probed;
        probed.normal = RunStartProbe(probed.state.found, probed.state.texts, services);
        return probed;
    }
    // Pictures folder, game folder, executable found; normal layout.
    static void ExpectFlags(const Probed& p, bool pictures, bool game, bool exe, bool normal) {
        EXPECT_EQ(p.state.found.picturesFolderFound, pictures);
        EXPECT_EQ(p.state.found.gameFolderFound, game);
        EXPECT_EQ(p.state.found.exeFound, exe);
        EXPECT_EQ(p.normal, normal);
    }
};

// The first complete game key in listing order, while another program holds its executable.
TEST_F(Probe, FirstCompleteKeyWhileItsExecutableIsHeld) {
    Load({kPictures,
          Game("Tamo 1.1", "C:\\Games\\Old\\Old.exe", "C:\\Games\\Old"),
          Game("Tamo 1.10", "C:\\Games\\Old\\Old.exe", "C:\\Games\\Old"),
          Game("Tamo Args", "C:\\Games\\King\\King.exe -window", "C:\\Games\\King"),
          Game("Tamo Figures", "\"C:\\Games\\Figures\\Figures.exe\"", "C:\\Games\\Figures"),
          Game("Tamo King", "C:\\Games\\King\\King.exe", "C:\\Games\\King", 2),
          Game("Tamo Puzzles", "C:\\Games\\Puzzles\\Puzzles.exe", "C:\\Games\\Puzzles"),
          {"Tamo ü", {}},
          {"Tamo Я", {}}});
    const HeldFile held("C:\\Games\\King\\King.exe");
    ASSERT_TRUE(held.Held());
    const Probed p = Run();
    EXPECT_EQ(p.KeyNames(), "CommonFiles|Tamo 1.1|Tamo 1.10|Tamo Args|Tamo Figures|Tamo King|Tamo Puzzles|Tamo ü|Tamo Я");
    EXPECT_EQ(p.state.found.gameKeyCount, 9);
    EXPECT_EQ(p.state.found.gameKeyName.str(), "Tamo King");
    EXPECT_EQ(p.state.found.gameKeyPath, "Software\\Tolvaren\\Tamo King");
    EXPECT_EQ(p.state.found.exeName.str(), "\\King.exe");
    EXPECT_EQ(p.state.found.picturesFolder, "C:\\Tamo\\Pictures");
    EXPECT_EQ(p.state.found.gameFolder, "C:\\Games\\King");
    EXPECT_EQ(p.state.found.exePath, "C:\\Games\\King\\King.exe");
    ExpectFlags(p, true, true, true, true);
    EXPECT_EQ(p.state.texts.languageIndex, 3);
    EXPECT_EQ(p.TextsLoaded(), static_cast<int>(kTextCount));  // every text
    EXPECT_EQ(p.state.texts.Text(TextId::TitleText), "Установка додаткових картинок Тамо Королева");
    EXPECT_EQ(RequiredSpaceLine(p.state.texts), "Необхідно:   11040 Kb");
    // Drive C: is the prefix's folder; others write to that disk meanwhile, so allow some drift.
    const long long free = static_cast<long long>(files::FreeBytes("C:\\") / 1000);
    const long long space = std::atoll(p.state.found.spaceText.c_str());
    EXPECT_LE(std::llabs(space - free), free / 50 + 100000) << "spaceText " << p.state.found.spaceText << ", " << free << " Kb free";
    EXPECT_EQ(AvailableSpaceLine(p.state.texts, p.state.found), "Вільно:   " + p.state.found.spaceText + " Kb");
}

// No language file: the number in "Lang" decides by its lowest byte (260 = 0x104).
TEST_F(Probe, RegistryLanguageByItsLowestByte) {
    Load({kPictures, Game("Tamo King", "C:\\Games\\Belarus\\King.exe", "C:\\Games\\Belarus", 260)});
    const Probed p = Run();
    ExpectFlags(p, true, true, true, true);
    EXPECT_EQ(Hex(p.state.found.gameKeyLang), "0401");
    EXPECT_EQ(p.state.texts.languageIndex, 4);
    EXPECT_EQ(p.state.texts.Text(TextId::TitleText), "Усталёўка дадатковых малюначкаў для гульні");
}

// A 49-character name is listed; one of 50 is passed over, and the game after it is found.
TEST_F(Probe, LongNamesArePassedOver) {
    const std::string name49 = "Tamo 0" + std::string(43, 'x'), name50 = "Tamo A" + std::string(44, 'x');
    Load({kPictures, {name49, {}}, {name50, {{"CommandLine", "C:\\Games\\King\\King.exe"}}},
          Game("Tamo King", "C:\\Games\\King\\King.exe", "C:\\Games\\King")});
    const Probed p = Run();
    EXPECT_EQ(p.KeyNames(), "CommonFiles|" + name49 + "|Tamo King");
    EXPECT_EQ(p.state.found.gameKeyName.str(), "Tamo King");
    ExpectFlags(p, true, true, true, true);
}

// The same limits in characters, whatever the letters: 47 Chinese ones make a game's name, 48 do
// not (the listing still takes them).
TEST_F(Probe, LongChineseNames) {
    std::string zh47 = "Tamo ", zh48 = "Tamo ";
    for (int i = 0; i < 42; ++i) zh47 += "王";
    for (int i = 0; i < 43; ++i) zh48 += "国";
    Load({kPictures, Game(zh48, "C:\\Games\\King\\King.exe", "C:\\Games\\King"),
          Game(zh47, "C:\\Games\\King\\King.exe", "C:\\Games\\King")});
    const Probed p = Run();
    EXPECT_EQ(p.state.found.gameKeyCount, 3);
    EXPECT_EQ(p.state.found.gameKeyName.str(), zh47);
    ExpectFlags(p, true, true, true, true);
}

// A blank "Pictures" names no folder: not found, as if it were missing.
TEST_F(Probe, BlankPictures) {
    Load({{"CommonFiles", {{"Pictures", "   "}}}, Game("Tamo King", "C:\\Games\\King\\King.exe", "C:\\Games\\King")});
    const Probed p = Run();
    EXPECT_EQ(p.state.found.picturesFolder, "");
    ExpectFlags(p, false, true, true, false);
}

// "CommandLine" at a drive's root: the choice takes it, but the game folder's check names a folder.
TEST_F(Probe, RootExecutable) {
    Load({kPictures, Game("Tamo King", "C:\\King.exe", "C:\\Games\\Belarus", 1)});
    const Probed p = Run();
    EXPECT_EQ(p.state.found.gameKeyName.str(), "Tamo King");
    EXPECT_EQ(p.state.found.exeName.str(), "\\");
    EXPECT_EQ(p.state.found.exePath, "C:\\Games\\Belarus\\");
    ExpectFlags(p, true, true, false, false);
    EXPECT_EQ(p.state.texts.languageIndex, 1);
    EXPECT_EQ(p.TextsLoaded(), static_cast<int>(kTextCount));  // every text
    EXPECT_EQ(p.state.found.spaceText, "11111");
}

// No "Pictures": the game folder is still read, nothing else is, and the texts are English.
TEST_F(Probe, NoPictures) {
    Load({{"CommonFiles", {}}, Game("Tamo King", "C:\\Games\\King\\King.exe", "C:\\Games\\King")});
    const Probed p = Run();
    EXPECT_EQ(p.state.found.gameFolder, "C:\\Games\\King");
    ExpectFlags(p, false, true, true, false);
    EXPECT_EQ(p.state.texts.languageIndex, 0);
    EXPECT_EQ(p.state.texts.Text(TextId::TitleText), "The additional pictures Tamo King Setup");
    EXPECT_EQ(p.state.found.spaceText, "11111");
}

TEST_F(Probe, NoMakerKey) {
    ASSERT_TRUE(reg::DeleteTree(kMakerKey));
    const Probed p = Run();
    EXPECT_EQ(p.state.found.gameKeyCount, 0);
    ExpectFlags(p, true, true, true, false);
    EXPECT_EQ(p.TextsLoaded(), 0);
}

// Value data as the program sees it: text in UTF-8, numbers as bytes, at most 1024 bytes as the
// registry counts them (two a character for text, with its NUL).
TEST_F(Probe, RegistryValues) {
    const std::string key = "HKCU\\Software\\ProbeValues";
    const std::string x510(510, 'x');
    ASSERT_TRUE(reg::SetString(key, "Text", "Тамо Королева") && reg::SetDword(key, "Number", 260) &&
                reg::SetDword(key, "Zero", 0) && reg::SetString(key, "Empty", "") &&
                reg::SetString(key, "Text511", x510 + "x") && reg::SetString(key, "Text512", x510 + "xx") &&
                reg::SetBinary(key, "Binary1024", std::string(1024, 'A')) &&
                reg::SetBinary(key, "Binary1025", std::string(1025, 'A')) &&
                reg::SetString(key, "Expand", "%SystemRoot%\\x", REG_EXPAND_SZ) &&
                reg::SetString(key, "Multi", std::string("first\0second\0", 13), REG_MULTI_SZ) &&
                reg::SetString(key, "Foreign", "Tamo 中") && reg::SetString(key, "Astral", "😀"));
    struct Row {
        const char* name;
        bool read;
        std::size_t length;
        const char* hex;  // nullptr: not compared
    };
    const Row rows[] = {
        {"Text", true, 25, "d0a2d0b0d0bcd0be20d09ad0bed180d0bed0bbd0b5d0b2d0b0"},
        {"Number", true, 2, "0401"},
        {"Zero", true, 0, nullptr},
        {"Empty", true, 0, nullptr},
        {"Text511", true, 511, nullptr},
        {"Text512", false, 0, nullptr},
        {"Binary1024", true, 1024, nullptr},
        {"Binary1025", false, 0, nullptr},
        {"Expand", true, 12, "433a5c77696e646f77735c78"},  // expanded, C:\windows\x
        {"Multi", true, 5, "6669727374"},
        {"Foreign", true, 8, "54616d6f20e4b8ad"},
        {"Astral", true, 4, "f09f9880"},
        {"Missing", false, 0, nullptr},
    };
    RegistryWin registry;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string data;
        EXPECT_EQ(ReadRegistryString(registry, "Software\\ProbeValues", row.name, data), row.read);
        EXPECT_EQ(data.size(), row.length);
        if (row.hex) {
            EXPECT_EQ(Hex(data), row.hex);
        }
    }
}

}  // namespace
