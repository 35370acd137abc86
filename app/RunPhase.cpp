/*
 * Turns the tally's flags into one phase; earlier tests win, so a stopped run is Stopped even
 * while installing is set.
 */
#include "app/RunPhase.h"

RunPhase PhaseOf(const RunTally& tally) {
    if (tally.runStopped) return RunPhase::Stopped;
    if (tally.installing) return tally.finished ? RunPhase::Settling : RunPhase::Installing;
    if (!tally.normalLayout) return RunPhase::NotFound;
    return tally.finished ? RunPhase::Done : RunPhase::Ready;
}
