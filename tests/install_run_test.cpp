/*
 * Runs the picture installation against files held in memory and a view that records what it is
 * told, then checks the results and the order of events. The plan table drives the run: 84 steps
 * in four groups of 21, each with a strip, a picture and a group. A step selects its strip, writes
 * the picture file, paints the thumbnail and then raises the count; a group's list follows its
 * last picture. The number and fraction helpers are also tested on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "doubles/MemoryFiles.h"
#include "doubles/RecordingInstallView.h"
#include "doubles/StripResources.h"
#include "install/InstallPlan.h"
#include "install/InstallRun.h"
#include "install/NumberText.h"
#include "install/ProgressFraction.h"

namespace {

constexpr const char* kFolder = "C:\\Pics";

// Picture 849 gives C:\Pics\\pi0849tamo, with two backslashes in a row. EventIndex compares whole
// strings, so the path must be spelled exactly as the run spells it.
std::string PicturePath(int number) { return std::string(kFolder) + "\\\\pi" + FormatNumber4(number) + "tamo"; }

class InstallRunTest : public ::testing::Test {
protected:
    InstallRunTest() { state.found.picturesFolder = kFolder; }

    // An event that was not recorded yields the size of the list, so it counts as later than every
    // recorded one.
    std::size_t EventIndex(const std::string& event) const {
        return static_cast<std::size_t>(std::find(view.events.begin(), view.events.end(), event) -
                                        view.events.begin());
    }

    // Members are built in the order they stand: state must come before view, which takes
    // state.run, and context after files, resources and view.
    SetupStateRecord state;
    MemoryFiles files;
    StripResources resources;
    RecordingInstallView view{state.run};
    InstallContext context{files, resources, view};
};

}  // namespace

TEST(InstallPlan, InstallsStrip678NinthAndNeverStrip672) {
    struct Expected {
        std::size_t step;
        int strip;
        int picture;
        int group;
    };
    // The rows sit where a run of numbers starts, ends or breaks. Within a group the picture rises
    // with the step: step 41 is the 21st of group 1, so its picture is 949 + 20 = 969.
    const Expected expected[] = {
        {0, 664, 849, 0},   {7, 671, 856, 0},   {8, 678, 857, 0},   {9, 673, 858, 0},
        {13, 677, 862, 0},  {14, 679, 863, 0},  {20, 685, 869, 0},  {21, 686, 949, 1},
        {41, 706, 969, 1},  {42, 707, 1049, 2}, {62, 727, 1069, 2}, {63, 728, 1149, 3},
        {83, 748, 1169, 3},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(kInstallPlan[e.step].strip, e.strip) << "step " << e.step + 1;
        EXPECT_EQ(kInstallPlan[e.step].picture, e.picture) << "step " << e.step + 1;
        EXPECT_EQ(kInstallPlan[e.step].group, e.group) << "step " << e.step + 1;
    }
    // 664 to 748 are 85 numbers. 84 different strips with these two ends and without 672 mean that
    // every other number in the range occurs.
    std::set<int> strips;
    for (const PlanStep& step : kInstallPlan) strips.insert(step.strip);
    EXPECT_EQ(strips.size(), 84u);
    EXPECT_EQ(*strips.begin(), 664);
    EXPECT_EQ(*strips.rbegin(), 748);
    EXPECT_EQ(strips.count(672), 0u);
}

TEST(NumberText, PadsWithZerosInFrontToFourOrTwoCharacters) {
    // The minus sign counts towards the width and the zeros go before it, so -5 becomes 00-5.
    // Longer numbers are not cut.
    const std::pair<std::int32_t, const char*> four[] = {
        {0, "0000"}, {7, "0007"}, {42, "0042"}, {849, "0849"}, {1149, "1149"}, {12345, "12345"},
        {-5, "00-5"}, {-123, "-123"},
    };
    for (const auto& [number, text] : four) EXPECT_EQ(FormatNumber4(number), text) << number;
    const std::pair<std::int32_t, const char*> two[] = {
        {0, "00"}, {8, "08"}, {10, "10"}, {11, "11"}, {123, "123"}, {-1, "-1"},
    };
    for (const auto& [number, text] : two) EXPECT_EQ(FormatNumber2(number), text) << number;
}

TEST(ProgressFraction, IsTheSinglePrecisionShareUpTo81ThenZero) {
    std::uint32_t bits;
    std::memcpy(&bits, &kPictureShare, sizeof bits);
    EXPECT_EQ(bits, 0x3C430C31u);
    EXPECT_EQ(NextProgressFraction(0, 0.7f), 0.0f);
    EXPECT_EQ(NextProgressFraction(1, 0.0f), 0.011904762f);
    EXPECT_EQ(NextProgressFraction(42, 0.0f), 0.5f);
    EXPECT_EQ(NextProgressFraction(81, 0.0f), 81.0f * kPictureShare);
    EXPECT_FLOAT_EQ(NextProgressFraction(81, 0.0f), 0.9642857f);
    // 82 drops to zero whatever came before, and 83 hands back the fraction it was given. In a
    // full run that is the zero left by 82.
    EXPECT_EQ(NextProgressFraction(82, 0.9f), 0.0f);
    EXPECT_EQ(NextProgressFraction(83, 0.25f), 0.25f);
}

TEST_F(InstallRunTest, PaintsEachPictureAfterItsFileWithTheFractionOfItsCount) {
    InstallAllPictures(state.found, state.run, context);
    EXPECT_TRUE(state.run.installing);
    EXPECT_EQ(state.run.picturesDone, 84);
    EXPECT_EQ(state.run.progressFraction, 0.0f);
    ASSERT_EQ(view.thumbnails.size(), 84u);
    for (int n = 0; n < 84; ++n) {
        EXPECT_EQ(view.thumbnails[n].index, n);
        EXPECT_EQ(view.thumbnails[n].picturesDone, n) << "counted after it is painted";
        EXPECT_LT(EventIndex("file " + PicturePath(kInstallPlan[n].picture)),
                  EventIndex("thumbnail " + std::to_string(n)));
        EXPECT_LT(EventIndex("strip " + std::to_string(kInstallPlan[n].strip)),
                  EventIndex("file " + PicturePath(kInstallPlan[n].picture)));
    }
    const std::pair<int, float> fractions[] = {
        {0, 0.0f}, {1, 0.011904762f}, {42, 0.5f}, {81, 81.0f * kPictureShare}, {82, 0.0f}, {83, 0.0f},
    };
    for (const auto& [n, fraction] : fractions) EXPECT_EQ(view.thumbnails[n].fraction, fraction) << n;
}

TEST_F(InstallRunTest, SelectsTheStripsInPlanOrder) {
    InstallAllPictures(state.found, state.run, context);
    ASSERT_EQ(view.strips.size(), 84u);
    for (std::size_t step = 0; step < 84; ++step) EXPECT_EQ(view.strips[step], kInstallPlan[step].strip);
}

TEST_F(InstallRunTest, WritesEachGroupsListRightAfterItsLastPicture) {
    InstallAllPictures(state.found, state.run, context);
    const char* names[] = {"c0808.txt", "c0908.txt", "c1008.txt", "c1108.txt"};
    for (int group = 0; group < 4; ++group) {
        std::string text;
        // Group 1 gives 0949 to 0969: 21 numbers of four digits, 84 characters. The list file pads
        // them with 252 'o' to 336.
        for (int i = 0; i < 21; ++i) text += FormatNumber4(849 + 100 * group + i);
        EXPECT_EQ(std::string(state.run.groupNames[group].data()), text);
        const std::string path = std::string(kFolder) + "\\" + names[group];
        EXPECT_EQ(files.Bytes(path), text + std::string(252, 'o')) << path;
        const std::size_t list = EventIndex("file " + path);
        EXPECT_EQ(list, EventIndex("thumbnail " + std::to_string(21 * group + 20)) + 1);
        // The last group has no strip after it: step 84 would lie past the plan.
        if (group < 3) EXPECT_EQ(list + 1, EventIndex("strip " + std::to_string(kInstallPlan[21 * group + 21].strip)));
    }
    EXPECT_EQ(files.Count(), 88u);
}

TEST_F(InstallRunTest, GroupTextsStayWithinTheirBuffers) {
    // 335 characters: the next number text does not fit with its terminator and is left out,
    // the list still gets one 'o'.
    std::memset(state.run.groupNames[1].data(), '7', 335);
    InstallPicture(state.found, state.run, context, 1, 686, 949);
    // memset wrote no terminator, so this length also relies on the buffer being zero after the
    // 335 characters.
    EXPECT_EQ(std::strlen(state.run.groupNames[1].data()), 335u);
    EXPECT_EQ(state.run.picturesDone, 1) << "the picture still counts";
    EXPECT_TRUE(files.Has(PicturePath(949)));
    WriteGroupList(state.found, state.run, context, 1, 9);
    EXPECT_EQ(files.Bytes(std::string(kFolder) + "\\c0908.txt"), std::string(335, '7') + "o");

    std::memset(state.run.groupNames[2].data(), '7', 336);
    WriteGroupList(state.found, state.run, context, 2, 10);
    EXPECT_FALSE(files.Has(std::string(kFolder) + "\\c1008.txt")) << "a text of 336 leaves no room for a list";
}
