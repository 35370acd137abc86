// /SILENT installs from the dialog without a click; before it closes by itself the user sees how
// it ended: Exit and the done sentence, for as long as the dialog waits; then it prints the
// outcome's line, as /S does.
#include <gtest/gtest.h>

#include "tests/wine/e2e/lib/DialogChecks.h"
#include "tests/wine/e2e/lib/GameWorld.h"

namespace {

class SilentOutcome : public CaseWithEvidence<> {
protected:
    void TearDown() override {
        CaseWithEvidence::TearDown();
        ResetWorld();
    }
};

TEST_F(SilentOutcome, ShownBeforeItCloses) {
    const GameWorld world = BuildWorld("");
    ASSERT_TRUE(world.faults.empty()) << world.faults.front();
    const LanguageTexts& t = TextsFor("en");
    Program program(SetupExe(), {L"/SILENT"}, Output::File);
    ASSERT_TRUE(program.Started()) << program.StartError();
    HWND dialog = WaitDialog(kFixedTitle, kWindowWait, &program);
    ASSERT_TRUE(dialog) << "no dialog";
    EXPECT_TRUE(WaitText(dialog, 2, t.exit, kRunWait)) << "no " << t.exit << " button before the dialog closed";
    EXPECT_TRUE(WaitText(dialog, 1000, t.done, kWindowWait)) << "no done sentence before the dialog closed";
    const DialogState shown = ReadDialog(dialog);
    evidence.Keep("outcome", shown.Dump());
    const ControlState* exit = shown.Control(2);
    EXPECT_TRUE(exit && exit->visible) << "Exit is not visible";
    const ControlState* sentence = shown.Control(1000);
    EXPECT_TRUE(sentence && sentence->visible) << "the done sentence is not visible";
    EXPECT_EQ(program.WaitExit(kWindowWait), std::optional<DWORD>(0)) << "the dialog did not close by itself with 0";
    EXPECT_EQ(program.Printed(), "Tamo pictures setup: all 88 files written (exit code 0)\n");
    ExpectPicturesInstalled(world.pictures);
}

}  // namespace
