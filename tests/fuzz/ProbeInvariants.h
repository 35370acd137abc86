#pragma once
#include "core/SetupState.h"
#include "seams/Registry.h"

// How often the start probe asked for each drawing resource.
struct ResourceCalls {
    int memorySurfaces = 0;
    int brushes = 0;
};

// Aborts, naming the broken rule, when the record left by RunStartProbe on a fresh record is
// not one that the probe can leave: an unterminated text, a result that disagrees with the
// outcome flags, a language out of range, texts that are not one language's table, a space
// figure that is not digits, resources made when the folders were not both found.
void CheckProbeInvariants(const SetupStateRecord& state, bool normalLayout, const ResourceCalls& calls);

// Aborts unless the names stored are those the listing of registry's maker key can use.
void CheckListing(const SetupStateRecord& state, Registry& registry);
