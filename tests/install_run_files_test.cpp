/*
 * Runs the whole install into a real temporary folder and checks the files on disk, the tally in
 * the record and the calls the view receives. The run reaches the disk through FaultyFiles, which
 * wraps PosixFiles and can be told to refuse a name or to fail a chosen write. Expected pictures
 * come from the same strips through ReadStrip and ConvertStrip, so these tests prove that the
 * right strip lands complete under the right number, not that the conversion itself is correct.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "doubles/FaultyFiles.h"
#include "doubles/PosixFiles.h"
#include "doubles/RecordingInstallView.h"
#include "doubles/StripFileResources.h"
#include "doubles/TempFolder.h"
#include "install/ConvertPicture.h"
#include "install/FileError.h"
#include "install/InstallPlan.h"
#include "install/InstallRun.h"
#include "install/NumberText.h"
#include "install/PicturesFolderFile.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The number is padded to four digits: 849 gives "pi0849tamo".
std::string PictureName(int number) { return "pi" + FormatNumber4(number) + "tamo"; }

std::size_t FileCount(const std::string& folder) {
    std::size_t count = 0;
    // Adds 1 for a regular file and 0 for anything else; subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.is_regular_file();
    return count;
}

// The run with the program's own strips into a real temporary pictures folder.
class InstallRunFiles : public ::testing::Test {
protected:
    InstallRunFiles() { SetFolder(temp.path()); }

    void SetFolder(const std::string& folder) {
        state.found.picturesFolder = folder;
    }
    std::string ExpectedPicture(int strip) {
        StripView view;
        std::string problem;
        // An ASSERT cannot stand here, because it returns without a value and this method returns
        // a string.
        EXPECT_TRUE(ReadStrip(resources.Bitmap(strip), view, problem)) << problem;
        std::string bytes(kPictureFileSize, '\0');
        ConvertStrip(view, reinterpret_cast<std::uint8_t*>(&bytes[0]));
        return bytes;
    }
    std::string At(const std::string& name) const { return temp.path() + "/" + name; }

    // The order of these members matters: files refers to posix, view to state.run, and context to
    // the three before it. Members are destroyed in reverse, so the folder outlives them all.
    TempFolder temp;
    SetupStateRecord state;
    PosixFiles posix;
    FaultyFiles files{posix};
    StripFileResources resources{EmbeddedStripsFolder()};
    RecordingInstallView view{state.run};
    InstallContext context{files, resources, view};
};

}  // namespace

TEST_F(InstallRunFiles, WritesTheEightyFourPicturesAndFourLists) {
    InstallAllPictures(state.found, state.run, context);
    EXPECT_EQ(FileCount(temp.path()), 88u);
    for (const PlanStep& step : kInstallPlan) {
        const std::string bytes = ReadAll(At(PictureName(step.picture)));
        // Three planes of 912 * 48 = 43776 bytes.
        ASSERT_EQ(bytes.size(), 131328u) << step.picture;
        EXPECT_TRUE(bytes == ExpectedPicture(step.strip)) << "picture " << step.picture << " from strip " << step.strip;
    }
    const char* lists[] = {"c0808.txt", "c0908.txt", "c1008.txt", "c1108.txt"};
    for (int group = 0; group < 4; ++group) {
        const std::string list = ReadAll(At(lists[group]));
        // A list has room for 84 numbers of 4 digits. A group fills 21 of them, so the last starts
        // at 20 * 4 = 80 and is 849 + 20 = 869 in group 0; the other 63 places hold 252 letters
        // "o".
        ASSERT_EQ(list.size(), 336u);
        EXPECT_EQ(list.substr(0, 4), FormatNumber4(849 + 100 * group));
        EXPECT_EQ(list.substr(80, 4), FormatNumber4(869 + 100 * group));
        EXPECT_EQ(list.substr(84), std::string(252, 'o'));
    }
    // The names the log refuses are the run's, in its order.
    const std::vector<std::string> names = InstalledFileNames();
    ASSERT_EQ(view.attempts.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(view.attempts[i].path, temp.path() + "\\" + names[i]);
    }
}

// Longer files left by another pack: after the run each matches a clean install byte for byte.
TEST_F(InstallRunFiles, EndsLongerExistingFilesAtTheirWrittenLength) {
    TempFolder clean;
    SetupStateRecord cleanState;
    cleanState.found.picturesFolder = clean.path();
    InstallAllPictures(cleanState.found, cleanState.run, context);

    // Both old files are longer than the 131328 and 336 bytes that replace them, so a write that
    // did not cut them would leave a tail.
    temp.Write(PictureName(849), std::string(200000, 'x'));
    temp.Write("c0808.txt", std::string(1000, '9'));
    // The clean run reported to this same view; its attempts must go before the second run is
    // judged.
    view.attempts.clear();
    InstallAllPictures(state.found, state.run, context);
    for (const std::string name : {PictureName(849), std::string("c0808.txt")}) {
        EXPECT_TRUE(ReadAll(At(name)) == ReadAll(clean.path() + "/" + name)) << name;
    }
    for (const auto& attempt : view.attempts) EXPECT_EQ(attempt.outcome, WriteOutcome::Written) << attempt.path;
}

TEST_F(InstallRunFiles, CountsEveryPictureWhenAFileCannotBeOpened) {
    temp.Write(PictureName(857), "read-only");
    files.refused = {PictureName(857)};
    InstallAllPictures(state.found, state.run, context);
    EXPECT_EQ(state.run.picturesDone, 84);
    EXPECT_EQ(view.thumbnails.size(), 84u);
    EXPECT_EQ(ReadAll(At(PictureName(857))), "read-only");
    // Picture 857 is the ninth of its group, so its number starts at 8 * 4 = 32, and its attempt
    // has index 8.
    EXPECT_EQ(ReadAll(At("c0808.txt")).substr(32, 4), "0857") << "its number is still in the list";
    EXPECT_EQ(view.attempts[8].outcome, WriteOutcome::Skipped);
    EXPECT_EQ(view.attempts[8].error, 5u);
}

TEST_F(InstallRunFiles, GoesThroughAllStepsIntoAMissingFolderAndLeavesNoFile) {
    SetFolder(temp.path() + "/no such folder");
    InstallAllPictures(state.found, state.run, context);
    // A file that cannot be opened is skipped and its picture still counts as done, so the run
    // reaches its end.
    EXPECT_EQ(state.run.picturesDone, 84);
    EXPECT_EQ(view.thumbnails.size(), 84u);
    EXPECT_EQ(view.attempts.size(), 88u);
    for (const auto& attempt : view.attempts) EXPECT_EQ(attempt.outcome, WriteOutcome::Skipped);
    EXPECT_EQ(FileCount(temp.path()), 0u);
}

// Writes 1-21 are group 0's pictures, 22 its list, 23 on the pictures of group 1: the 30th
// write is picture 956, the 29th picture of the run.
TEST_F(InstallRunFiles, AFailedWriteStopsTheRunAndLeavesNoPartialFile) {
    files.failWrite = 30;
    EXPECT_THROW(InstallAllPictures(state.found, state.run, context), FileError);
    // The 21 pictures of group 0 and 7 of group 1; the one whose write failed is not counted.
    EXPECT_EQ(state.run.picturesDone, 28);
    // The exception leaves the run marked as installing.
    EXPECT_TRUE(state.run.installing);
    EXPECT_EQ(view.thumbnails.size(), 28u);
    EXPECT_FALSE(std::filesystem::exists(At(PictureName(956))));
    EXPECT_EQ(FileCount(temp.path()), 29u) << "28 pictures and the list of group 0";
    EXPECT_EQ(ReadAll(At(PictureName(955))).size(), 131328u);
}

TEST_F(InstallRunFiles, AFailedWriteKeepsTheBytesOfAnExistingFile) {
    temp.Write(PictureName(956), "the picture from before");
    files.failWrite = 30;
    // Caught by hand, since EXPECT_THROW would not give access to the error's path and code.
    try {
        InstallAllPictures(state.found, state.run, context);
        FAIL() << "no FileError";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), temp.path() + "\\\\" + PictureName(956));
        EXPECT_EQ(error.code(), 112u);
    }
    // The failed write may remove only a file it created itself; one that was there before keeps
    // its content.
    EXPECT_EQ(ReadAll(At(PictureName(956))), "the picture from before");
}
