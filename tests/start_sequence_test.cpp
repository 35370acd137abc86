/*
 * Runs the start of the dialog on a rigged machine and checks what it leaves in the state, the
 * window and the drawing kit. A test builds a DialogRig from a game setup, changes its registry,
 * disk, graphics, resources or window, and only then calls Start, which reads them. When
 * everything is found the normal layout appears in the game's language. When something is missing
 * the not found layout appears, and how far the search got decides its About text and which
 * drawing objects exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/StartSequence.h"
#include "core/Utf8.h"
#include "doubles/DialogRig.h"
#include "probe/Discovery.h"
#include "probe/SpaceText.h"
#include "texts/TextTable.h"

namespace {

using Control = RecordingWindow::Control;

// True only while every entry is empty, which is how a test sees that no language was loaded.
bool TextsEmpty(const SetupStateRecord& state) {
    return std::all_of(state.texts.texts.begin(), state.texts.texts.end(), [](const std::string& t) { return t.empty(); });
}

// True only when all three exist. False may mean that just one is missing, so tests that expect
// none of them check each one instead.
bool HasGameFolderResources(const DrawingKit& kit) {
    return kit.memorySurface && kit.accentBrush && kit.backgroundBrush;
}

// The not found layout reuses the controls of the normal one: the folder label carries the Russian
// text and the required label the download sentence. Its texts come from NotFoundLayoutTexts, not
// from the state's table, so it can be shown with no language loaded. The text of the About button
// is left to the callers, because it depends on whether a language was chosen.
void ExpectNotFoundLayout(const RecordingWindow& window) {
    const NotFoundTexts& texts = NotFoundLayoutTexts();
    EXPECT_EQ(window.caption, texts.title);
    EXPECT_EQ(window.At(IDC_MESSAGE_LABEL).text, texts.english);
    EXPECT_TRUE(window.At(IDC_MESSAGE_LABEL).visible);
    EXPECT_EQ(window.At(IDC_MESSAGE_LABEL).x, 291);
    EXPECT_EQ(window.At(IDC_MESSAGE_LABEL).y, 166);
    EXPECT_EQ(window.At(IDC_FOLDER_LABEL).text, texts.russian);
    EXPECT_EQ(window.At(IDC_REQUIRED_LABEL).text, texts.downloadSentence);
    EXPECT_EQ(window.At(IDC_WEB_ADDRESS).text, texts.webAddress);
    EXPECT_TRUE(window.At(IDC_WEB_ADDRESS).visible);
    EXPECT_EQ(window.At(IDC_GAMES_LABEL).text, "");
    EXPECT_FALSE(window.At(IDC_FOLDER_VALUE).visible);
    EXPECT_TRUE(window.At(IDC_AVAILABLE_LABEL).visible);
    EXPECT_EQ(window.At(IDC_AVAILABLE_LABEL).text, "");
    EXPECT_FALSE(window.At(kOkButtonId).visible);
    const Control& cancel = window.At(kCancelButtonId);
    // The real OK button is hidden here, so Cancel takes over its caption and closes the dialog.
    EXPECT_EQ(cancel.text, "OK");
    EXPECT_TRUE(cancel.visible);
    EXPECT_EQ(cancel.x, 363);
    EXPECT_EQ(cancel.y, 302);
    const Control& about = window.At(IDC_ABOUT_BUTTON);
    EXPECT_TRUE(about.visible);
    EXPECT_EQ(about.x, 463);
    EXPECT_EQ(about.y, 302);
}

}  // namespace

TEST(StartSequence, CompleteGameGivesTheNormalLayoutInTheGamesLanguage) {
    struct Case {
        const char* languageDigit;
        LanguageIndex language;
    };
    // The digit is not the index: an empty one gives 0, "4" gives 1, "8" gives 4 and, in a later
    // test, "5" gives 3.
    for (const Case& c : {Case{"", 0}, Case{"4", 1}, Case{"8", 4}}) {
        SCOPED_TRACE(c.language);
        // The setup's fields are, in order, the game key, the pictures folder, the game folder,
        // the executable and the language digit. Fields left out keep their defaults, which
        // describe a complete game.
        DialogRig rig({true, true, true, true, c.languageDigit});
        EXPECT_TRUE(rig.Start());

        const RecordingWindow& window = rig.window;
        // Expected texts are taken from the table, so this test proves that the right entry
        // reaches each control; the English test below fixes the wording itself.
        auto text = [&](TextId id) { return TableText(c.language, id); };
        EXPECT_TRUE(rig.state.run.normalLayout);
        EXPECT_EQ(rig.state.texts.languageIndex, c.language);
        EXPECT_EQ(window.caption, text(TextId::TitleText));
        EXPECT_EQ(window.At(IDC_GAMES_LABEL).text, text(TextId::ForGamesText));
        EXPECT_EQ(window.At(kOkButtonId).text, text(TextId::InstallText));
        EXPECT_EQ(window.At(kCancelButtonId).text, text(TextId::CancelText));
        EXPECT_EQ(window.At(IDC_MESSAGE_LABEL).text, text(TextId::IntroText));
        EXPECT_EQ(window.At(IDC_FOLDER_LABEL).text, text(TextId::FolderLabelText));
        EXPECT_EQ(window.At(IDC_FOLDER_VALUE).text, rig.PicturesFolder());
        EXPECT_EQ(window.At(IDC_REQUIRED_LABEL).text, text(TextId::RequiredText) + "  11040 Kb");
        EXPECT_EQ(window.At(IDC_AVAILABLE_LABEL).text, AvailableSpaceLine(rig.state.texts, rig.state.found));
        EXPECT_EQ(window.At(IDC_ABOUT_BUTTON).text, text(TextId::AboutText));
        EXPECT_FALSE(window.At(IDC_WEB_ADDRESS).visible);
        EXPECT_TRUE(window.At(kOkButtonId).visible && window.At(kCancelButtonId).visible);
        EXPECT_TRUE(HasGameFolderResources(rig.kit));
        EXPECT_NE(rig.state.found.spaceText, "11111");  // the figure was computed
    }
}

TEST(StartSequence, EnglishNormalLayoutReadsAsTheUserSeesIt) {
    DialogRig rig;
    rig.Start();
    EXPECT_EQ(rig.window.caption, "The additional pictures Tamo King Setup");
    EXPECT_EQ(rig.window.At(kOkButtonId).text, "OK");
    EXPECT_EQ(rig.window.At(IDC_REQUIRED_LABEL).text, "Reguired:   11040 Kb");
    EXPECT_EQ(rig.window.At(IDC_ABOUT_BUTTON).text, "About");
}

// The files go to the pictures folder, so its drive is measured, not the game's; too little room
// there is said on the available line, and OK stays.
TEST(StartSequence, TheAvailableLineMeasuresThePicturesFoldersDrive) {
    DialogRig rig;
    // Moves only the pictures folder to T:, so a question about any other drive would show up in
    // the disk's calls.
    rig.registry.SetString(kCommonFilesKeyPath, "Pictures", "T:\\Pictures");
    // T is 19 letters after A, so its bit is 1 << 19; 0x4 keeps drive C present as well.
    rig.disk.logicalDrives = 0x4 | (1u << ('T' - 'A'));
    // 1'048'576 / 1000 gives 1048, well under the 11040 required, which brings up the warning
    // after the figure.
    rig.disk.freeBytes = 1'048'576;
    rig.Start();
    EXPECT_EQ(rig.disk.calls, (std::vector<std::string>{"type T:\\", "drives", "free T:\\"}));
    EXPECT_EQ(rig.window.At(IDC_AVAILABLE_LABEL).text, "Available:   1048 Kb — not enough space");
    EXPECT_TRUE(rig.window.At(kOkButtonId).visible && rig.window.At(kOkButtonId).enabled);
}

TEST(StartSequence, PreparesMenuIconsCursorFontsPictureAndBar) {
    DialogRig rig;
    // Drops whatever was logged while the rig was built, so that the exact list of created objects
    // below holds only what Start made.
    rig.window.log->entries.clear();
    rig.Start();

    const RecordingWindow& window = rig.window;
    ASSERT_EQ(window.menuEntries.size(), 1u);
    // Windows uses the low four bits of a system menu command for itself, so the id of an added
    // entry must have them clear, as 16 (0x10) does.
    EXPECT_EQ(window.menuEntries[0].commandId, 16u);
    EXPECT_EQ(window.menuEntries[0].text, "&About Ondrel...");
    EXPECT_EQ(window.iconSets, 1);
    EXPECT_EQ(rig.kit.waitCursor, RecordingWindow::WaitCursor());
    EXPECT_EQ(window.At(IDC_SIDE_PICTURE).x, 5);
    EXPECT_EQ(window.At(IDC_SIDE_PICTURE).y, 5);
    EXPECT_TRUE(window.At(IDC_SIDE_PICTURE).visible);
    // The order matters: the fonts come first and need no game, while the surface and the brushes
    // follow only once both folders are found.
    EXPECT_EQ(window.log->Starting("create "),
              (std::vector<std::string>{"create font 10 700 MS Sans Serif", "create font 40 700 MS Sans Serif",
                                        "create surface", "create brush 0000FF", "create brush FFFFFF"}));
    // Left and right are both 291, so the bar starts with no width; its height is 290 - 280 = 10.
    EXPECT_EQ(rig.kit.progressRect.left, 291);
    EXPECT_EQ(rig.kit.progressRect.top, 280);
    EXPECT_EQ(rig.kit.progressRect.right, 291);
    EXPECT_EQ(rig.kit.progressRect.bottom, 290);
    EXPECT_EQ(rig.state.found.gameKeyPath, "Software\\Tolvaren\\Tamo King");
}

TEST(StartSequence, NoGameKeyReadsNothingMoreAndLoadsNoTexts) {
    DialogRig rig({false});
    EXPECT_TRUE(rig.Start());

    ExpectNotFoundLayout(rig.window);
    EXPECT_FALSE(rig.state.run.normalLayout);
    // The state's table is empty, as checked next, so this English word has to come from
    // elsewhere.
    EXPECT_EQ(rig.window.At(IDC_ABOUT_BUTTON).text, "About");
    EXPECT_TRUE(TextsEmpty(rig.state));
    EXPECT_FALSE(rig.kit.memorySurface || rig.kit.accentBrush || rig.kit.backgroundBrush);
    // The search ends at the missing key, so these flags keep their initial true: they mean "not
    // found missing", not "seen". The query log confirms that the pictures value was not even
    // read.
    EXPECT_TRUE(rig.state.found.picturesFolderFound && rig.state.found.gameFolderFound && rig.state.found.exeFound);
    EXPECT_EQ(std::count(rig.registry.queried.begin(), rig.registry.queried.end(),
                         std::string(kCommonFilesKeyPath) + "|Pictures"), 0);
}

TEST(StartSequence, UnreadableExecutableShowsNotFoundInTheChosenLanguage) {
    DialogRig rig({true, true, true, false, "5"});
    rig.Start();

    ExpectNotFoundLayout(rig.window);
    EXPECT_FALSE(rig.state.found.exeFound);
    // The language is chosen before the executable is checked. That is why its texts, the surface
    // and the brushes are all there although the layout is the not found one.
    EXPECT_EQ(rig.state.texts.languageIndex, 3);
    EXPECT_EQ(rig.window.At(IDC_ABOUT_BUTTON).text, TableText(3, TextId::AboutText));
    EXPECT_EQ(rig.state.texts.Text(TextId::TitleText), TableText(3, TextId::TitleText));
    EXPECT_TRUE(HasGameFolderResources(rig.kit));
    EXPECT_EQ(rig.state.found.spaceText, "11111");  // no figure for a missing executable
}

// An empty or blank folder value names no folder: it is missing like an absent one.
TEST(StartSequence, MissingFolderLeavesEnglishAndCreatesNoSurfaceOrBrush) {
    struct Case {
        const char* name;
        GameSetup setup;
        const char* valueName;  // set to value when given
        const char* value;
        bool picturesFound;
        bool gameFolderFound;
    };
    const std::string gameKey = std::string(kMakerKeyPath) + "\\Tamo King";
    // The first two rows leave the value out; the others overwrite a good one. "." and "C:Tamo"
    // are refused because they are not full paths: without a backslash after the colon, the second
    // depends on the current folder of drive C.
    const Case cases[] = {
        {"no pictures value", {true, false, true, true, "4"}, nullptr, nullptr, false, true},
        {"no directory value", {true, true, false, true, "4"}, nullptr, nullptr, true, false},
        {"empty pictures value", {true, true, true, true, "4"}, "Pictures", "", false, true},
        {"blank pictures value", {true, true, true, true, "4"}, "Pictures", "  \t ", false, true},
        {"empty directory value", {true, true, true, true, "4"}, "Directory", "", true, false},
        {"blank directory value", {true, true, true, true, "4"}, "Directory", "   ", true, false},
        {"relative pictures value", {true, true, true, true, "4"}, "Pictures", ".", false, true},
        {"relative directory value", {true, true, true, true, "4"}, "Directory", "C:Tamo", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRig rig(c.setup);
        if (c.valueName) {
            // The two values live under different keys: Pictures under the common files key,
            // Directory under the game's own.
            const bool pictures = std::string(c.valueName) == "Pictures";
            rig.registry.SetString(pictures ? kCommonFilesKeyPath : gameKey, c.valueName, c.value);
        }
        rig.Start();

        ExpectNotFoundLayout(rig.window);
        EXPECT_EQ(rig.state.found.picturesFolderFound, c.picturesFound);
        EXPECT_EQ(rig.state.found.gameFolderFound, c.gameFolderFound);
        EXPECT_TRUE(rig.state.found.exeFound);  // never checked
        // Digit "4" would have given index 1, so 0 shows that the game's language is not taken
        // over when a folder is missing.
        EXPECT_EQ(rig.state.texts.languageIndex, 0);
        EXPECT_EQ(rig.state.texts.Text(TextId::AboutText), "About");
        EXPECT_EQ(rig.window.At(IDC_ABOUT_BUTTON).text, "About");
        EXPECT_FALSE(rig.kit.memorySurface || rig.kit.accentBrush || rig.kit.backgroundBrush);
    }
}

// Folders of any length and letters; the folder value is shown as the registry gave it.
TEST(StartSequence, DeepFoldersWithAnyLettersAreFound) {
    DialogRig rig;
    // Each part is about 120 UTF-16 units long, so three of them pass the classic Windows path
    // limit of 260. The emoji adds a surrogate pair.
    const std::string part = "Café 王国 Εικόνες \xF0\x9F\x98\x80 " + std::string(100, 'd');
    const std::string relative = "game/" + part + "/" + part + "/" + part;
    const std::string deep = rig.folder.MakeFolder(relative);
    // Guards the premise: with a short path the checks below would pass without proving anything
    // about length.
    ASSERT_GT(Utf16Length(deep), 300u);
    // A single byte is enough for the file to count as a readable executable.
    rig.folder.Write(relative + "/Tamo.exe", "M");
    rig.registry.SetString(std::string(kMakerKeyPath) + "\\Tamo King", "Directory", deep);
    const std::string pictures = rig.folder.MakeFolder("pictures/" + part + "/" + part + "/" + part);
    rig.registry.SetString(kCommonFilesKeyPath, "Pictures", pictures);

    rig.Start();
    EXPECT_TRUE(rig.state.found.exeFound);
    EXPECT_TRUE(rig.state.run.normalLayout);
    // The registry's folder is kept as it is, and the file name is added with its backslash.
    EXPECT_EQ(rig.state.found.exePath, deep + "\\Tamo.exe");
    EXPECT_EQ(rig.window.At(IDC_FOLDER_VALUE).text, pictures);
}

TEST(StartSequence, FontsFallBackToHelvThenStayEmpty) {
    struct Case {
        std::set<std::string> refused;
        bool expectFonts;
        const char* titleFont;
    };
    // Refusing the first face gives the title font in Helv with the same size and weight; refusing
    // both leaves both fonts empty.
    const Case cases[] = {
        {{"MS Sans Serif"}, true, "create font 10 700 Helv"},
        {{"MS Sans Serif", "Helv"}, false, nullptr},
    };
    for (const Case& c : cases) {
        DialogRig rig;
        rig.graphics.refusedFaces = c.refused;
        rig.Start();
        EXPECT_EQ(static_cast<bool>(rig.kit.titleFont), c.expectFonts);
        EXPECT_EQ(static_cast<bool>(rig.kit.badgeFont), c.expectFonts);
        if (c.titleFont) EXPECT_TRUE(rig.window.log->Has(c.titleFont));
        // Fonts are optional: the start goes on to the normal layout even with neither of them.
        EXPECT_TRUE(rig.state.run.normalLayout);
    }
}

TEST(StartSequence, AboutEntryOnlyWithAMenuAndAText) {
    DialogRig noText;
    noText.resources.strings.clear();
    // The entry takes its text from the string resources; without it the menu must be left alone
    // altogether, so the log is checked and not just the entries.
    noText.Start();
    EXPECT_TRUE(noText.window.log->Starting("menu ").empty());

    DialogRig noMenu;
    noMenu.window.hasSystemMenu = false;
    noMenu.Start();
    EXPECT_TRUE(noMenu.window.menuEntries.empty());
    EXPECT_TRUE(noMenu.state.run.normalLayout);
}

// The unattended run probes the same way with no window and no drawing objects; the dialog makes
// its surface and brushes only when both folders were found.
TEST(RunStartProbe, DrawsNothingAndTheDialogMakesSurfaceAndBrushesOnlyWhenBothFoldersWereFound) {
    struct Case {
        GameSetup setup;
        // Differs from created in the second row: a missing executable makes the probe incomplete,
        // yet both folders were found, so the surface and brushes are made.
        bool complete;
        int created;
    };
    const Case cases[] = {
        {{}, true, 1},
        {{true, true, true, false}, false, 1},
        {{true, false}, false, 0},
        {{false}, false, 0},
    };
    for (const Case& c : cases) {
        DialogRig rig(c.setup);
        // Counted after the rig is built, so only entries added by the probe itself would change
        // it.
        const std::size_t drawnBefore = rig.window.log->entries.size();
        EXPECT_EQ(RunStartProbe(rig.state.found, rig.state.texts, rig.services), c.complete);
        EXPECT_EQ(rig.window.log->entries.size(), drawnBefore);

        // A second rig, because the probe has already filled the state of the first.
        DialogRig dialog(c.setup);
        dialog.Start();
        EXPECT_EQ(HasGameFolderResources(dialog.kit), c.created == 1);
    }
}
