#pragma once
// The system's header for this folder. Three of its names are macros that would rename the
// seams' own methods (Canvas::TextOut, Graphics::CreateFont, Graphics::LoadBitmap); here they
// are plain names again and the code calls the wide functions by their full names.
#include <windows.h>

#undef TextOut
#undef CreateFont
#undef LoadBitmap
