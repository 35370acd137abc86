#pragma once
#include "core/SetupState.h"
#include "seams/Registry.h"

// Aborts, naming the broken rule, when the record left by RunStartProbe on a fresh record is
// not one that the probe can leave: an unterminated text, a result that disagrees with the
// outcome flags, a language out of range, texts that are not one language's table, a space
// figure that is not digits, the dialog's drawing resources asked for (gameFoldersFound) when the
// game and both its folders were not found, or not asked for when they were.
void CheckProbeInvariants(const SetupStateRecord& state, bool normalLayout, bool gameFoldersFound);

// Aborts unless the names stored are those the listing of registry's maker key can use.
void CheckListing(const SetupStateRecord& state, Registry& registry);
