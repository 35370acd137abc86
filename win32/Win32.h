#pragma once
// The system's header, for this folder only: the portable core never sees it.
#include <windows.h>
