#pragma once
#include <string>

#include "app/SetupDlg.h"
#include "doubles/FakeDisk.h"
#include "doubles/MemoryRegistry.h"
#include "doubles/PosixFiles.h"
#include "doubles/RecordingGraphics.h"
#include "doubles/RecordingLog.h"
#include "doubles/RecordingWindow.h"
#include "doubles/StripResources.h"
#include "doubles/TempFolder.h"

// What the user's machine holds of the game, laid out in a temporary folder: game/Tamo.exe,
// named by the key "Tamo King", and an empty pictures/ folder.
struct GameSetup {
    bool gameKey = true;
    bool picturesValue = true;
    bool directoryValue = true;
    bool exeInGameFolder = true;
    std::string languageDigit;  // curlanguage.txt's content; empty: no such file
};

// The dialog over recording doubles and a laid-out game, with the program-start pens made.
// Registry, disk and resources are real doubles; files are real files unless runFiles is given.
class DialogRig {
public:
    explicit DialogRig(const GameSetup& setup = {}, Files* runFiles = nullptr);

    bool Start();  // the start's probe, Attach and OnInitDialog
    void Paint();  // OnPaint inside a paint request, as the host calls it
    std::string PicturesFolder() const { return folder.path() + "/pictures"; }
    std::string GameFolder() const { return folder.path() + "/game"; }

    TempFolder folder;
    MemoryRegistry registry;
    PosixFiles posixFiles;
    FakeDisk disk;
    StripResources resources;
    Services services;
    SetupStateRecord state;
    DrawingKit kit;
    RecordingGraphics graphics;
    RecordingWindow window;
    RecordingLog log;  // what a /LOG file would hold
    CSetupDlg dialog{state, kit, services, &log};
};
