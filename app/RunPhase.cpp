#include "app/RunPhase.h"

RunPhase PhaseOf(const SetupStateRecord& state) {
    if (state.runStopped) return RunPhase::Stopped;
    if (state.installing) return state.finished ? RunPhase::Settling : RunPhase::Installing;
    if (!state.normalLayout) return RunPhase::NotFound;
    return state.finished ? RunPhase::Done : RunPhase::Ready;
}
