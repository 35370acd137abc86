/*
 * Defines the one SetupStateRecord object, which has static storage duration.
 */
#include "app/SetupState.h"

SetupStateRecord SetupState;
