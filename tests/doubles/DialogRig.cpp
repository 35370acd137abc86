/*
 * Lays a game out in a temporary folder and an in-memory registry, then drives the dialog over
 * them. The constructor writes the files, keys and pens, so a change a test makes before Start is
 * what the probe sees. Start runs the probe first, then gives the dialog its window and graphics,
 * and initialises it last.
 */
#include "doubles/DialogRig.h"

#include "app/StartSequence.h"

#include "probe/Discovery.h"

DialogRig::DialogRig(const GameSetup& setup, Files* runFiles)
    : services{registry, runFiles ? *runFiles : posixFiles, disk, resources} {
    graphics.ShareLog(window.log);
    resources.strings[IDS_ABOUTBOX] = "&About Ondrel...";
    folder.MakeFolder("game");
    folder.MakeFolder("pictures");
    if (setup.exeInGameFolder) folder.Write("game/Tamo.exe", "M");
    if (!setup.languageDigit.empty()) folder.Write("game/curlanguage.txt", setup.languageDigit);
    registry.AddKey(kMakerKeyPath);
    if (setup.picturesValue) registry.SetString(kCommonFilesKeyPath, "Pictures", PicturesFolder());
    if (setup.gameKey) {
        // The command line's copy stays readable whatever the game folder holds.
        folder.Write("Tamo.exe", "M");
        const std::string key = std::string(kMakerKeyPath) + "\\Tamo King";
        registry.AddKey(key);
        // The backslash is kept as a Windows command line has it; PosixFiles turns it into a
        // slash.
        registry.SetString(key, "CommandLine", folder.path() + "\\Tamo.exe");
        if (setup.directoryValue) registry.SetString(key, "Directory", GameFolder());
    }
    kit.framePen = graphics.MakePen(2, 0x000000);
    kit.badgePen = graphics.MakePen(3, 0x0000FF);
}

bool DialogRig::Start() {
    RunStart(state, services);
    dialog.Attach(window, graphics);
    return dialog.OnInitDialog();
}

void DialogRig::Paint() { dialog.OnPaint(*graphics.PaintCanvas()); }
