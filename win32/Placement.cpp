/*
 * Sizes a dialog, puts its controls in place and centres it, all in pixels. Controls get their
 * places from a table at the start and, after a change of scale, from where they stand at that
 * moment. Windows are moved without changing the stacking order or the active window.
 */
#include "win32/Placement.h"

#include <algorithm>

#include "core/DisplayScale.h"

namespace {

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }

RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    // A window that is on no monitor counts as being on the primary one; if the query fails, the
    // primary work area is used.
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) return monitor.rcWork;
    RECT area = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

void Resize(HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

std::vector<HWND> ChildControls(HWND dialog) {
    std::vector<HWND> children;
    // Walks direct children only. The list is complete before a caller moves a control or sends it
    // a message, so that cannot disturb the walk.
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        children.push_back(control);
    }
    return children;
}

void SetClientSize(HWND window, int width, int height) {
    RECT frame = {0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    Resize(window, Width(frame), Height(frame));
    // A frame drawn other than the metrics say (a wrapped caption, another window manager)
    // shows in the client rectangle; one correction makes up for it.
    RECT client = {};
    GetClientRect(window, &client);
    if (Width(client) != width || Height(client) != height) {
        RECT outer = {};
        GetWindowRect(window, &outer);
        // Adds what the client area lacks to the outer size: 300 wanted, 281 found and 339 outside
        // gives 339 + 300 - 281 = 358.
        Resize(window, Width(outer) + width - Width(client), Height(outer) + height - Height(client));
    }
}

void PlaceControls(HWND window, const ControlPlace* places, std::size_t count, int dpi) {
    for (std::size_t i = 0; i < count; ++i) {
        const ControlPlace& place = places[i];
        HWND control = GetDlgItem(window, place.id);
        // A listed id that the dialog does not have is passed over.
        if (!control) continue;
        const IntRect rect = ScaleRect({place.x, place.y, place.x + place.width, place.y + place.height}, dpi);
        SetWindowPos(control, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void RescaleControls(HWND window, int fromDpi, int toDpi) {
    for (HWND control : ChildControls(window)) {
        RECT now = {};
        GetWindowRect(control, &now);
        // The rectangle is converted from screen to client coordinates as two points, its corners.
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&now), 2);
        // fromDpi must be the scale the controls are laid out at now, or the base place comes out
        // wrong.
        const IntRect base = {UnscalePixels(now.left, fromDpi), UnscalePixels(now.top, fromDpi),
                              UnscalePixels(now.right, fromDpi), UnscalePixels(now.bottom, fromDpi)};
        const IntRect rect = ScaleRect(base, toDpi);
        SetWindowPos(control, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CentreWindow(HWND window, HWND over) {
    const RECT area = WorkAreaOf(over ? over : window);
    RECT around = area;
    if (over) GetWindowRect(over, &around);
    RECT own = {};
    GetWindowRect(window, &own);
    int left = around.left + (Width(around) - Width(own)) / 2;
    int top = around.top + (Height(around) - Height(own)) / 2;
    // With a work area from 0 to 1920, an owner at 1700 that is 200 wide and a dialog 400 wide,
    // centring gives 1600 and the limit 1520. The outer max wins for a dialog wider than the area,
    // which keeps its left edge visible.
    left = std::max<int>(area.left, std::min<int>(left, area.right - Width(own)));
    top = std::max<int>(area.top, std::min<int>(top, area.bottom - Height(own)));
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
