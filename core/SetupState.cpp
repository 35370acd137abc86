/*
 * Defines the one global record of a run, starting from its members' defaults.
 */
#include "core/SetupState.h"

SetupStateRecord SetupState;
