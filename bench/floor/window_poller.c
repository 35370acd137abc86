/* The benchmark's look at a dialog from the same Wine session, polling every millisecond so that
   what it times is the dialog's, not its own wait:
     window_poller <caption-part> <button-id> <text>
   prints "ready" once it polls, "window" as soon as a visible dialog holds caption-part in its
   caption, then (after a pause for the dialog to settle) presses Enter on the focused control
   and prints "finished <microseconds>" once the button reads text; then clicks that button and
   waits for the dialog to close. Exit code 0, or 1 when a wait ran out. */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

struct Search {
    const wchar_t* part;
    HWND found;
};

static BOOL CALLBACK Check(HWND window, LPARAM context) {
    struct Search* search = (struct Search*)context;
    wchar_t text[512];
    if (!IsWindowVisible(window) || !GetClassNameW(window, text, 512) || wcscmp(text, L"#32770") != 0) return TRUE;
    if (!InternalGetWindowText(window, text, 512) || !wcsstr(text, search->part)) return TRUE;
    search->found = window;
    return FALSE;
}

static void Say(const char* line) {
    fputs(line, stdout);
    fflush(stdout);
}

static double Microseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return (double)(to.QuadPart - from.QuadPart) * 1e6 / (double)frequency.QuadPart;
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        fputs("window_poller: want <caption-part> <button-id> <text>\n", stderr);
        return 2;
    }
    struct Search search = {argv[1], NULL};
    const int id = _wtoi(argv[2]);
    Say("ready\n");
    for (int tries = 0; !search.found; ++tries) {
        if (tries == 60000) return 1;
        EnumWindows(Check, (LPARAM)&search);
        if (!search.found) Sleep(1);
    }
    Say("window\n");
    Sleep(300);
    HWND button = GetDlgItem(search.found, id);
    GUITHREADINFO info = {sizeof(info)};
    const DWORD thread = GetWindowThreadProcessId(search.found, NULL);
    HWND focus = GetGUIThreadInfo(thread, &info) && info.hwndFocus ? info.hwndFocus : search.found;
    const LPARAM scan = (LPARAM)MapVirtualKeyW(VK_RETURN, MAPVK_VK_TO_VSC) << 16;
    LARGE_INTEGER pressed, finished;
    QueryPerformanceCounter(&pressed);
    PostMessageW(focus, WM_KEYDOWN, VK_RETURN, 1 | scan);
    PostMessageW(focus, WM_KEYUP, VK_RETURN, 1 | scan | (1u << 30) | (1u << 31));
    wchar_t text[64];
    for (int tries = 0;; ++tries) {
        if (tries == 60000) return 1;
        if (InternalGetWindowText(button, text, 64) && wcscmp(text, argv[3]) == 0) break;
        Sleep(1);
    }
    QueryPerformanceCounter(&finished);
    printf("finished %.0f\n", Microseconds(pressed, finished));
    fflush(stdout);
    /* Clicked again until the dialog goes: the run enables its buttons only after the text, and
       a disabled button ignores a click. */
    for (int tries = 0; IsWindow(search.found); ++tries) {
        if (tries == 300) return 1;
        if (IsWindowEnabled(button)) PostMessageW(button, BM_CLICK, 0, 0);
        Sleep(100);
    }
    return 0;
}
