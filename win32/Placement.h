#pragma once
#include <cstddef>
#include <vector>

#include "app/DialogDescription.h"
#include "win32/Win32.h"

// A dialog's size and the pixel place of each of its controls.
struct DialogPlacement {
    int templateId;
    int clientWidth;
    int clientHeight;
    const ControlPlace* places;
    std::size_t placeCount;
};

// The dialog's own controls, in their stacking order (each step a round trip to Wine's server).
std::vector<HWND> ChildControls(HWND dialog);
// The client area becomes exactly width x height pixels, whatever the frame's metrics.
void SetClientSize(HWND window, int width, int height);
// Every listed control to its place and size at the display's scale; stacking order kept.
void PlaceControls(HWND window, const ControlPlace* places, std::size_t count, int dpi);
// Every control from where it is at one scale to the same place at another.
void RescaleControls(HWND window, int fromDpi, int toDpi);
// Over the owner window, or on the work area when there is none; kept on the work area.
void CentreWindow(HWND window, HWND over);
