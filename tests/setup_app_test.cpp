/*
 * Runs CSetupApp against hosts that stand in for the window system, and checks what it asks of
 * them and in which order. State and services come from a DialogRig, but pens, colours and the
 * dialog go through the host, so the first two tests read the host's graphics log from its start.
 * The third test uses a host that returns from RunModal without touching the dialog.
 */
#include <gtest/gtest.h>

#include "app/SetupApp.h"
#include "app/SetupDlg.h"
#include "app/StartSequence.h"
#include "doubles/DialogRig.h"

namespace {

// Runs the dialog as the platform would until the user presses Cancel.
class ScriptedHost : public AppHost {
public:
    Graphics& ProgramGraphics() override { return graphics; }
    void SetDialogColours(Colour background, Colour text) override {
        graphics.Log().Add("colours " + HexColour(background) + " " + HexColour(text));
    }
    std::optional<Palette> HighContrastColours() override { return highContrast; }
    // Plays a whole dialog life in order. The result is read from the window only after the
    // cancel, because dereferencing endResult needs a value there.
    int RunModal(CSetupDlg& dialog) override {
        graphics.Log().Add("run modal");
        dialog.Attach(window, graphics);
        dialog.OnInitDialog();
        dialog.OnCancel();
        dialog.OnDestroy();
        return *window.endResult;
    }

    RecordingGraphics graphics;
    RecordingWindow window;
    std::optional<Palette> highContrast;
};

}  // namespace

TEST(SetupApp, MakesThePensSetsColoursRunsTheDialogAndKeepsItsResult) {
    DialogRig machine;  // its registry, files and disk; the host brings its own window and graphics
    ScriptedHost host;
    CSetupApp app(machine.state, machine.services, host);
    RunStart(machine.state, machine.services);

    // False is expected even after a complete run; the outcome is read from DialogResult and
    // WindowMade.
    EXPECT_FALSE(app.InitInstance());
    const std::vector<std::string>& log = host.graphics.Log().entries;
    // Stops the test on a shorter log, since begin() + 4 would run past its end.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
              (std::vector<std::string>{"create pen 2 000000", "create pen 3 0000FF", "colours FFFFFF 000000",
                                        "run modal"}));
    EXPECT_EQ(app.DialogResult(), 2);
    EXPECT_TRUE(app.WindowMade());
    EXPECT_EQ(host.window.caption, "The additional pictures Tamo King Setup");
    // app is still in scope, so the pens must be gone before its destructor runs.
    EXPECT_EQ(host.graphics.LiveObjects(), 0);
}

TEST(SetupApp, HighContrastGivesThePensAndTheDialogTheSystemsColours) {
    DialogRig machine;
    ScriptedHost host;
    // Three different colours show a mix-up: the first becomes the background, the second the text
    // and the first pen, the third the second pen.
    host.highContrast = Palette{0x000000, 0xFFFFFF, 0x00FFFF};
    CSetupApp app(machine.state, machine.services, host);

    app.InitInstance();
    const std::vector<std::string>& log = host.graphics.Log().entries;
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"create pen 2 FFFFFF", "create pen 3 00FFFF", "colours 000000 FFFFFF"}));
}

// Without a display the platform makes no window: the dialog never starts.
TEST(SetupApp, TellsWhenNoWindowCouldBeMade) {
    class NoDisplayHost : public AppHost {
    public:
        Graphics& ProgramGraphics() override { return graphics; }
        void SetDialogColours(Colour, Colour) override {}
        std::optional<Palette> HighContrastColours() override { return std::nullopt; }
        int RunModal(CSetupDlg&) override { return -1; }
        RecordingGraphics graphics;
    } host;
    DialogRig machine;
    CSetupApp app(machine.state, machine.services, host);
    app.InitInstance();
    EXPECT_FALSE(app.WindowMade());
    EXPECT_EQ(app.DialogResult(), -1);
    EXPECT_TRUE(machine.state.found.gameKeyName.empty());
}
