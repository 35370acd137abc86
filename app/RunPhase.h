#pragma once
#include "core/SetupState.h"

// Where the dialog's run stands, as the tally's flags tell it.
enum class RunPhase {
    NotFound,    // no complete game: nothing to install
    Ready,       // OK would start the run (given a pictures folder)
    Installing,  // the run keeps the thread busy; input given meanwhile arrives afterwards
    Settling,    // the run is over, its late input not yet drained (until the next paint)
    Done,        // the run completed; only closing is left
    Stopped,     // an error stopped the run; only closing is left
};

RunPhase PhaseOf(const RunTally& tally);
