/*
 * Checks the texts a run ends with: the message after a finished or stopped run, the box for a
 * write error, the line about free space, and how paths appear in them. Most tests fill a
 * SetupStateRecord, either by hand or through NoteRunStopped, and pass its run tally with a
 * language index to the function that words it. The tally holds an error code and the system's
 * reason but no finished sentence, so one record can be worded in several languages. Expected
 * texts are mostly compared whole, so a changed word or space in the text tables fails here. The
 * last test drives the dialog itself over faulty files and checks window, message and exit code
 * together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ExitCode.h"
#include "app/RunOutcome.h"
#include "doubles/DialogRig.h"
#include "doubles/FaultyFiles.h"
#include "install/FileError.h"
#include "seams/Files.h"
#include "texts/OutcomeTexts.h"
#include "texts/TextTable.h"

namespace {

// The values are indices into the language blocks, so they must keep the blocks' order. If that
// order changed, the tables below would be compared with another language's texts.
constexpr LanguageIndex kEnglish = 0, kRussian = 1, kEsperanto = 2, kUkrainian = 3, kBelarusian = 4;

// A run that wrote written files; the first skipped one was held by another program, or
// skipped for code with reason.
SetupStateRecord FinishedRun(int written, std::uint32_t code = 32, const char* reason = "Sharing violation") {
    // The fields are set directly, with no file work, so a test can ask for any count and any
    // error code.
    SetupStateRecord state;
    state.run.finished = true;
    state.run.filesWritten = written;
    // Written and skipped files add up to the installed count: with 88 files, 87 written leaves 1
    // skipped and 0 written leaves 88. Keep written between 0 and that count.
    state.run.filesSkipped = kInstalledFileCount - written;
    // With everything written there is no first skipped file, so path, reason and code keep their
    // defaults, as after a run without errors.
    if (state.run.filesSkipped > 0) {
        // The path has two backslashes before the file name on purpose. The messages are expected
        // to show one, so the doubled separator has to be reduced on the way to the text.
        state.run.firstSkippedPath = "C:\\Games\\Tolvaren Pictures\\\\pi0860tamo";
        state.run.firstSkippedReason = reason;
        state.run.firstSkippedCode = code;
    }
    return state;
}

// The error goes through NoteRunStopped instead of being written into the fields, so the tests
// that use this also cover how a FileError is stored. The reason "Disk full." should not appear in
// a message, because code 112 has wording of its own.
SetupStateRecord StoppedRun() {
    SetupStateRecord state;
    NoteRunStopped(state.run, FileError("T:\\Pictures\\\\pi0856tamo", 112, "Disk full."));
    return state;
}

}  // namespace

// Three forms are told apart: everything written, some files skipped, and nothing written. The
// number given in the second form is the skipped count, not the written one.
TEST(RunOutcome, TheMessageAfterTheRunTellsWhatWasWritten) {
    struct Case {
        LanguageIndex language;
        int written;
        const char* message;
    };
    // The counts 87 and 1 are the two ends of the partly written range, and 88 and 0 lie just
    // outside it. So 87 written must read "1 of 88", and 1 written must read "87 of 88" and not
    // yet count as a failed setup.
    const Case cases[] = {
        {kEnglish, 88, "The additional pictures of the game Tamo setup has completed successfully"},
        {kEnglish, 87, "Files not written: 1 of 88. The first, pi0860tamo, could not be written: Another program is using the file. "
                       "Close the program that uses it, then run the setup again."},
        {kEnglish, 1, "Files not written: 87 of 88. The first, pi0860tamo, could not be written: Another program is using the file. "
                      "Close the program that uses it, then run the setup again."},
        {kEnglish, 0, "Setup failed: none of the 88 files could be written. pi0860tamo could not be written: "
                      "The path was not found. Make sure the pictures folder exists and can be written to, then run "
                      "the setup again."},
        {kRussian, 88, "Установка дополнительных картинок для игры Тамо прошла успешно!"},
        {kRussian, 87, "Не записано файлов: 1 из 88. Первый из них, pi0860tamo, не удалось записать: Файл используется другой программой. "
                       "Закройте программу, которая его использует, и запустите установку снова."},
        {kRussian, 1, "Не записано файлов: 87 из 88. Первый из них, pi0860tamo, не удалось записать: Файл используется другой программой. "
                      "Закройте программу, которая его использует, и запустите установку снова."},
        {kRussian, 0, "Установка не удалась: не записан ни один из 88 файлов. Файл pi0860tamo не удалось записать: "
                      "Путь не найден. Проверьте, что папка для картинок существует и доступна для записи, и "
                      "запустите установку снова."},
        {kEsperanto, 88, "La instalado de aldonbildoj la programo Tamo estas sukcesa!"},
        {kEsperanto, 87, "Ne skribitaj dosieroj: 1 el 88. La unuan, pi0860tamo, ne eblis skribi: Alia programo uzas la dosieron. "
                         "Fermu la programon, kiu uzas ĝin, kaj poste lanĉu la instaladon denove."},
        {kEsperanto, 1, "Ne skribitaj dosieroj: 87 el 88. La unuan, pi0860tamo, ne eblis skribi: Alia programo uzas la dosieron. "
                        "Fermu la programon, kiu uzas ĝin, kaj poste lanĉu la instaladon denove."},
        {kEsperanto, 0, "La instalado malsukcesis: neniu el la 88 dosieroj estas skribita. Ne eblis skribi "
                        "pi0860tamo: La vojo ne troviĝis. Certigu, ke la bildoteko ekzistas kaj estas skribebla, "
                        "kaj poste lanĉu la instaladon denove."},
        {kUkrainian, 88, "Установка додаткових малюнків Тамо пройшла успішно!"},
        {kUkrainian, 87, "Не записано файлів: 1 з 88. Перший із них, pi0860tamo, не вдалося записати: Файл використовується іншою програмою. "
                         "Закрийте програму, яка його використовує, і запустіть установку знову."},
        {kUkrainian, 1, "Не записано файлів: 87 з 88. Перший із них, pi0860tamo, не вдалося записати: Файл використовується іншою програмою. "
                        "Закрийте програму, яка його використовує, і запустіть установку знову."},
        {kUkrainian, 0, "Установка не вдалася: не записано жодного з 88 файлів. Файл pi0860tamo не вдалося "
                        "записати: Шлях не знайдено. Перевірте, що тека для малюнків існує і доступна для "
                        "запису, і запустіть установку знову."},
        {kBelarusian, 88, "Усталёўка дадатковых малюначкаў для гульні Тамо Королева прайшла паспяхова!"},
        {kBelarusian, 87, "Не запісана файлаў: 1 з 88. Першы з іх, pi0860tamo, не ўдалося запісаць: Файл выкарыстоўваецца іншай праграмай. "
                          "Закрыйце праграму, якая яго выкарыстоўвае, і запусціце ўсталёўку зноў."},
        {kBelarusian, 1, "Не запісана файлаў: 87 з 88. Першы з іх, pi0860tamo, не ўдалося запісаць: Файл выкарыстоўваецца іншай праграмай. "
                         "Закрыйце праграму, якая яго выкарыстоўвае, і запусціце ўсталёўку зноў."},
        {kBelarusian, 0, "Усталёўка не ўдалася: не запісаны ніводны з 88 файлаў. Файл pi0860tamo не ўдалося "
                         "запісаць: Шлях не знойдзены. Праверце, што папка для малюначкаў існуе і даступная для "
                         "запісу, і запусціце ўсталёўку зноў."},
    };
    for (const Case& c : cases) {
        // Nothing written is tried with code 3, whose advice is about the pictures folder, while
        // the other counts keep the default code 32 with its advice to close the other program.
        // The reasons passed in differ from the expected sentences, which shows that the code
        // picks the words.
        const SetupStateRecord run = c.written == 0 ? FinishedRun(0, 3, "Path not found") : FinishedRun(c.written);
        EXPECT_EQ(FinishedMessage(run.run, c.language), c.message)
            << int(c.language) << ", " << c.written << " written";
    }
}

// The box and the message tell the same error in two layouts. The box puts the full path, the
// reason and the advice on separate lines with \r\n, while the message is one line that gives just
// the file's name. The drive in the advice is taken from the path: T:\Pictures gives T:.
TEST(RunOutcome, AWriteErrorSaysWhereWhyAndWhatToDo) {
    struct Case {
        LanguageIndex language;
        const char* box;
        const char* message;
    };
    const Case cases[] = {
        {kEnglish,
         "Setup could not write the file\r\nT:\\Pictures\\pi0856tamo\r\n\r\nThe disk is full.\r\n\r\n"
         "Free some space on drive T:, then run the setup again.",
         "Setup stopped: pi0856tamo could not be written. The disk is full. Free some space on drive T:, then run the "
         "setup again."},
        {kRussian,
         "Не удалось записать файл\r\nT:\\Pictures\\pi0856tamo\r\n\r\nДиск заполнен.\r\n\r\n"
         "Освободите место на диске T: и запустите установку снова.",
         "Установка остановлена: файл pi0856tamo не записан. Диск заполнен. Освободите место на диске T: и "
         "запустите установку снова."},
        {kEsperanto,
         "Ne eblis skribi la dosieron\r\nT:\\Pictures\\pi0856tamo\r\n\r\nLa disko estas plena.\r\n\r\n"
         "Liberigu spacon en la disko T:, kaj poste lanĉu la instaladon denove.",
         "La instalado haltis: ne eblis skribi pi0856tamo. La disko estas plena. Liberigu spacon en la disko T:, kaj "
         "poste lanĉu la instaladon denove."},
        {kUkrainian,
         "Не вдалося записати файл\r\nT:\\Pictures\\pi0856tamo\r\n\r\nДиск заповнено.\r\n\r\n"
         "Звільніть місце на диску T: і запустіть установку знову.",
         "Установку зупинено: файл pi0856tamo не записано. Диск заповнено. Звільніть місце на диску T: і "
         "запустіть установку знову."},
        {kBelarusian,
         "Не ўдалося запісаць файл\r\nT:\\Pictures\\pi0856tamo\r\n\r\nДыск запоўнены.\r\n\r\n"
         "Вызваліце месца на дыску T: і запусціце ўсталёўку зноў.",
         "Усталёўка спыненая: файл pi0856tamo не запісаны. Дыск запоўнены. Вызваліце месца на дыску T: і "
         "запусціце ўсталёўку зноў."},
    };
    // One record serves all the languages, since the language is chosen when the text is made and
    // not when the error is noted.
    const SetupStateRecord state = StoppedRun();
    EXPECT_TRUE(state.run.runStopped);
    for (const Case& c : cases) {
        EXPECT_EQ(WriteErrorBoxText(state.run, c.language), c.box) << int(c.language);
        EXPECT_EQ(StoppedMessage(state.run, c.language), c.message) << int(c.language);
    }
    // A stop that was no write error has no file to name.
    EXPECT_EQ(StoppedMessage(RunTally{}, kEnglish), "Error Setup!");
}

// The advice follows the system's code; a failed close says so; a code without advice leaves
// the reason alone.
TEST(RunOutcome, TheAdviceAfterAStopFollowsTheErrorsKind) {
    // atClose selects between "could not write" and "could not close" in the box, and between
    // "written" and "closed" in the message. It is independent of the code, which selects the
    // reason and the advice.
    struct Case {
        std::uint32_t code;
        bool atClose;
        const char* box;
        const char* message;
    };
    // Codes 1295 and 112 both lead to the advice to free space, but only 112 has a reason in the
    // program's own words, so 1295 shows the system's text. Code 32 gets no advice after a stop,
    // although a skip with the same code tells the user to close the other program.
    const Case cases[] = {
        {1295, false,
         "Setup could not write the file\r\nT:\\Pictures\\pi0856tamo\r\n\r\nQuota.\r\n\r\n"
         "Free some space on drive T:, then run the setup again.",
         "Setup stopped: pi0856tamo could not be written. Quota. Free some space on drive T:, then run the setup "
         "again."},
        {5, false,
         "Setup could not write the file\r\nT:\\Pictures\\pi0856tamo\r\n\r\nAccess is denied.\r\n\r\n"
         "Make sure you may write to the folder T:\\Pictures, then run the setup again.",
         "Setup stopped: pi0856tamo could not be written. Access is denied. Make sure you may write to the folder "
         "T:\\Pictures, then run the setup again."},
        {64, true,
         "Setup could not close the file\r\nT:\\Pictures\\pi0856tamo\r\n\r\nQuota.\r\n\r\n"
         "Reconnect drive T:, then run the setup again.",
         "Setup stopped: pi0856tamo could not be closed. Quota. Reconnect drive T:, then run the setup again."},
        {32, false, "Setup could not write the file\r\nT:\\Pictures\\pi0856tamo\r\n\r\nAnother program is using the file.",
         "Setup stopped: pi0856tamo could not be written. Another program is using the file."},
        {112, true,
         "Setup could not close the file\r\nT:\\Pictures\\pi0856tamo\r\n\r\nThe disk is full.\r\n\r\n"
         "Free some space on drive T:, then run the setup again.",
         "Setup stopped: pi0856tamo could not be closed. The disk is full. Free some space on drive T:, then run the setup "
         "again."},
    };
    for (const Case& c : cases) {
        SetupStateRecord state;
        // The reason is passed without a full stop, so the expected "Quota." also proves that the
        // system's text is made into a sentence. For 5, 32 and 112 it must not show at all.
        NoteRunStopped(state.run, FileError("T:\\Pictures\\\\pi0856tamo", c.code, "Quota", c.atClose));
        EXPECT_EQ(WriteErrorBoxText(state.run, kEnglish), c.box) << c.code;
        EXPECT_EQ(StoppedMessage(state.run, kEnglish), c.message) << c.code;
    }
    // Every language has its own words for each kind, naming the drive or the folder.
    for (LanguageIndex language : {kRussian, kEsperanto, kUkrainian, kBelarusian}) {
        // Starts empty for each language, so messages are compared within one language and not
        // across languages.
        std::vector<std::string> seen;
        for (const Case& c : cases) {
            SetupStateRecord state;
            NoteRunStopped(state.run, FileError("T:\\Pictures\\\\pi0856tamo", c.code, "Quota", c.atClose));
            const std::string message = StoppedMessage(state.run, language);
            EXPECT_NE(message.find("pi0856tamo"), std::string::npos) << message;
            // Space and a lost drive name the drive, access names the folder.
            const bool namesFolder = message.find("T:\\Pictures") != std::string::npos;
            // Outside the advice the message gives the file's bare name, so the folder's path can
            // only come from the advice.
            if (c.code == 5) EXPECT_TRUE(namesFolder) << message;
            if (c.code == 64 || c.code == 112 || c.code == 1295) {
                EXPECT_FALSE(namesFolder) << message;
                // The space before T: looks for the drive as a word of its own. A folder path
                // would match as well, which is why the check above first rules out T:\Pictures.
                EXPECT_NE(message.find(" T:"), std::string::npos) << message;
            }
            if (c.code == 32) {
                // Comparing the end of the message shows that nothing follows the reason, that is,
                // no advice was added. The subtraction below is unsigned, so it relies on the
                // message being at least as long as this ending.
                const std::string end = " " + OutcomeText(language, OutcomeTextId::InUseReason);
                EXPECT_EQ(message.substr(message.size() - end.size()), end) << message;
            }
            // The search has to come before the push_back, or each message would find itself.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), message), 0) << message;
            seen.push_back(message);
        }
    }
}

// A skip's advice fits its cause; the reasons a run can meet are the program's own words, and a
// code without them leaves the system's reason alone, made a sentence unless it is one already.
TEST(RunOutcome, TheAdviceAfterASkipFollowsTheErrorsKind) {
    // message holds just the part after the shared head, which is the reason and then the advice,
    // if there is one.
    struct Case {
        std::uint32_t code;
        const char* reason;
        const char* message;
    };
    // Every case here skips a single file, 88 minus 87, so the opening is the same for all of
    // them.
    const char* const head = "Files not written: 1 of 88. The first, pi0860tamo, could not be written: ";
    // Codes 32 and 33 must give identical text. Code 1224 has neither own words nor advice and
    // comes three times to test the sentence end: "Mapped" gains a full stop, while "Mapped!" and
    // "Mapped?" stay as they are. Code 1231 has advice but no own words, so the system's reason
    // stands before it.
    const Case cases[] = {
        {32, "In use", "Another program is using the file. Close the program that uses it, then run the setup again."},
        {33, "Locked.", "Another program is using the file. Close the program that uses it, then run the setup again."},
        {5, "Denied", "Access is denied. The file or the folder C:\\Games\\Tolvaren Pictures is read-only or protected: make "
                      "sure you may change them, then run the setup again."},
        {kFolderInPlaceError, "A folder",
         "The name belongs to a folder. A folder has the file's name: move or rename the folder C:\\Games\\Tolvaren Pictures\\pi0860tamo, "
         "then run the setup again."},
        {kPathTooLongError, "Too long",
         "The file's path is too long. The pictures folder's path is longer than the system can use, so nothing was written."},
        {1231, "Unreachable", "Unreachable. Reconnect drive C:, then run the setup again."},
        {1224, "Mapped", "Mapped."},
        {1224, "Mapped!", "Mapped!"},
        {1224, "Mapped?", "Mapped?"},
    };
    for (const Case& c : cases) {
        // The conversion to std::string is needed because two C string pointers cannot be joined
        // with +.
        EXPECT_EQ(FinishedMessage(FinishedRun(87, c.code, c.reason).run, kEnglish), head + std::string(c.message))
            << c.code;
    }
    // Every language has its own words for each kind, naming the drive, the folder or the file.
    for (LanguageIndex language : {kRussian, kEsperanto, kUkrainian, kBelarusian}) {
        // Filled anew for each language, to find two causes that share one message.
        std::vector<std::string> seen;
        for (const Case& c : cases) {
            const std::string message = FinishedMessage(FinishedRun(87, c.code, c.reason).run, language);
            EXPECT_NE(message.find("pi0860tamo"), std::string::npos) << message;
            const bool namesFolder = message.find("C:\\Games") != std::string::npos;
            // The single backslash before the file name matters: FinishedRun stores two, so this
            // is true only if the advice shows the tidied path.
            const bool namesPath = message.find("Tolvaren Pictures\\pi0860tamo") != std::string::npos;
            // The full path contains the folder's path, so a folder in the file's place sets both
            // flags, while code 5 sets just this one. For code 1231 it must be false, which means
            // the drive is named as C: without the folder behind it.
            EXPECT_EQ(namesFolder, c.code == 5 || c.code == kFolderInPlaceError) << message;
            EXPECT_EQ(namesPath, c.code == kFolderInPlaceError) << message;
            if (c.code == 1231) EXPECT_NE(message.find(" C:"), std::string::npos) << message;
            if (c.code == 1224) {
                // The leading colon and space tie the reason to the end of the opening words, so
                // nothing may stand between them or after the reason. For "Mapped" the ending is
                // ": Mapped.", and for "Mapped!" it is ": Mapped!".
                const std::string end = ": " + std::string(c.reason) + (std::string(c.reason) == "Mapped" ? "." : "");
                EXPECT_EQ(message.substr(message.size() - end.size()), end) << message;
            }
            // Code 33 is left out because it rightly repeats the message of code 32. The three
            // 1224 cases still count as different, since their last characters differ.
            if (c.code != 33) EXPECT_EQ(std::count(seen.begin(), seen.end(), message), 0) << message;
            seen.push_back(message);
        }
    }
    // Not one file written: the kind's advice, else the folder's.
    EXPECT_EQ(FinishedMessage(FinishedRun(0, kPathTooLongError, "Too long").run, kEnglish),
              "Setup failed: none of the 88 files could be written. pi0860tamo could not be written: The file's path is too long. The "
              "pictures folder's path is longer than the system can use, so nothing was written.");
}

TEST(RunOutcome, PathsShowWithSingleBackslashesAndDrivesByLetterOrFolder) {
    // A run of any length shrinks to one: three backslashes after T: become a single one.
    EXPECT_EQ(ShownPath("T:\\\\\\pi0856tamo"), "T:\\pi0856tamo");
    // The pair at the start marks a network path and has to stay, while the pair before the file
    // name is reduced.
    EXPECT_EQ(ShownPath("\\\\server\\share\\\\pi0856tamo"), "\\\\server\\share\\pi0856tamo");
    SetupStateRecord state;
    // A network path has no drive letter, so the advice names the folder that holds the file in
    // place of a drive. Code 112 is used because its advice mentions a drive.
    NoteRunStopped(state.run, FileError("\\\\server\\share\\Pictures\\\\pi0856tamo", 112, "Disk full."));
    EXPECT_EQ(StoppedMessage(state.run, kEnglish), "Setup stopped: pi0856tamo could not be written. The disk is full. Free "
                                               "some space on drive \\\\server\\share\\Pictures, then run the setup "
                                               "again.");
}

// Three results are possible: the bare figure, the figure with a warning, and "not measured". The
// flag is what separates the last from the others, since the figure "0" appears with both values
// of it.
TEST(RunOutcome, TheAvailableLineWarnsOnlyWhenTheMeasuredDriveHasTooLittle) {
    struct Case {
        LanguageIndex language;
        const char* figure;
        bool measured;
        const char* line;
    };
    // The limit is 11040 Kb: 11039 warns and 11040 does not. The figure is text but must be
    // compared as a number, because by characters "5" and "9999" would sort after "11040" and give
    // no warning. The figure 9999999999 does not fit in 32 bits and must still be shown unchanged,
    // without a warning.
    const Case cases[] = {
        {kEnglish, "11039", true, "Available:   11039 Kb — not enough space"},
        {kEnglish, "11040", true, "Available:   11040 Kb"},
        {kEnglish, "0", false, "Available:   not measured"},
        {kRussian, "1023", true, "Свободно:   1023 Kb — недостаточно места"},
        {kEsperanto, "0", true, "Libera:   0 Kb — ne sufiĉas da spaco"},
        {kUkrainian, "5", true, "Вільно:   5 Kb — недостатньо місця"},
        {kBelarusian, "9999", true, "Вольна:   9999 Kb — недастаткова месца"},
        {kBelarusian, "9999999999", true, "Вольна:   9999999999 Kb"},
    };
    for (const Case& c : cases) {
        SetupStateRecord state;
        // The texts are loaded for the same language that is passed to the call below, so that the
        // label and the warning come out in one language.
        LoadTexts(state.texts, c.language);
        state.found.spaceText = c.figure;
        state.found.spaceMeasured = c.measured;
        EXPECT_EQ(AvailableLineWithWarning(state.texts, state.found, c.language), c.line) << c.line;
    }
}

TEST(RunOutcome, FillInReplacesNumberedPlacesOnly) {
    // Places count from 1, so %1 takes "a". A percent sign with no digit after it stays, and so
    // does %9, as only two values are given.
    EXPECT_EQ(FillIn("%1 of %2, 100%, %9", {"a", "b"}), "a of b, 100%, %9");
    // Places may stand side by side and in any order, and a percent sign at the very end is kept.
    EXPECT_EQ(FillIn("%2%1%", {"x", "y"}), "yx%");
}

// The dialog after a run that met a held file and one that met a full disk, in Russian.
TEST(RunOutcome, TheDialogShowsTheOutcomeOverTheRoomOfTheSpaceLines) {
    // Declared first, so it is destroyed after the faulty files and the rigs that are built on it.
    // Both runs share it.
    PosixFiles posix;
    FaultyFiles held(posix);
    // Refusing one name causes a skip and not a stop: the other 87 files are written. The refusal
    // is worded as denied access, so the advice names the pictures folder.
    held.refused = {"pi0860tamo"};
    DialogRig rig({true, true, true, true, "4"}, &held);
    rig.Start();
    // The checks follow at once, so the run must be over when OnOK returns. Start has to come
    // first.
    rig.dialog.OnOK();
    EXPECT_EQ(ExitCodeOf(rig.state.run), ExitCode::FilesSkipped);
    const RecordingWindow::Control& message = rig.window.At(IDC_MESSAGE_LABEL);
    EXPECT_EQ(message.text,
              "Не записано файлов: 1 из 88. Первый из них, pi0860tamo, не удалось записать: "
                  "Отказано в доступе. Файл или папка " + rig.PicturesFolder() +
                  " только для чтения или защищены: проверьте права на их изменение и запустите установку снова.");
    // Comparing vectors makes a failure print all four numbers together. The message reaches down
    // to 158 + 118 = 276 and so ends above the exit button, which is expected at 301.
    EXPECT_EQ(std::vector<int>({message.x, message.y, message.width, message.height}),
              std::vector<int>({291, 158, 327, 118}));
    // These controls must be hidden because the message takes the room of the space lines, and the
    // OK button goes with them once the run is over.
    for (int id : {IDC_FOLDER_LABEL, IDC_FOLDER_VALUE, IDC_REQUIRED_LABEL, IDC_AVAILABLE_LABEL, kOkButtonId}) {
        EXPECT_FALSE(rig.window.At(id).visible) << id;
    }
    const RecordingWindow::Control& exit = rig.window.At(kCancelButtonId);
    EXPECT_EQ(std::vector<int>({exit.x, exit.y}), std::vector<int>({403, 301}));
    // The OK button is hidden by now, so the focus has to be on the button that is left for the
    // keyboard to reach it.
    EXPECT_EQ(rig.window.focus, kCancelButtonId);

    FaultyFiles full(posix);
    // This picks the write that fails, and pi0852tamo in the texts below is the file it hits.
    // Change the number or the order of the files and the expected name must change too.
    full.failWrite = 4;
    // A second rig keeps the state and window of the skipped-file run out of these checks.
    DialogRig stopped({true, true, true, true, "4"}, &full);
    stopped.Start();
    stopped.dialog.OnOK();
    // Must be an ASSERT, since the lines below read notices[0], which does not exist if no box was
    // shown.
    ASSERT_EQ(stopped.window.notices.size(), 1u) << "the full disk did not stop the run";
    EXPECT_EQ(stopped.window.notices[0].first, "Установка дополнительных картинок для игры");
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with this string. The reason and the advice that follow are not compared here.
    EXPECT_EQ(stopped.window.notices[0].second.rfind(
                  "Не удалось записать файл\r\n" + stopped.PicturesFolder() + "\\pi0852tamo\r\n\r\n", 0),
              0u);
    EXPECT_EQ(stopped.window.At(IDC_MESSAGE_LABEL).text.rfind(
                  "Установка остановлена: файл pi0852tamo не записан. ", 0),
              0u);
    // The message gets the same height after a stop as after a skip.
    EXPECT_EQ(stopped.window.At(IDC_MESSAGE_LABEL).height, 118);
    // A stopped run must report a different exit code from a run that merely skipped files, which
    // gave FilesSkipped above.
    EXPECT_EQ(ExitCodeOf(stopped.state.run), ExitCode::WriteFailed);
}
