#pragma once
#include "core/Services.h"
#include "core/SetupState.h"

// The drawing resources the start sequence creates between its probe steps; an unattended run
// creates none.
class StartResources {
public:
    virtual ~StartResources() = default;
    virtual void MakeSurface() = 0;
    virtual void CreateBrushes() = 0;
};

// For a start that draws nothing.
class NoStartResources : public StartResources {
public:
    void MakeSurface() override {}
    void CreateBrushes() override {}
};

// The probe half of the dialog's start sequence: maker key path, game discovery, the two
// folders, the executable check, the free-space figure, the language and the texts, with the
// memory surface and brushes created where the dialog needs them. True when the normal layout
// applies (pictures folder, game folder and executable all found).
bool RunStartProbe(SetupStateRecord& state, Services& services, StartResources& resources);
