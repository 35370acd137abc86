#pragma once
#include <utility>

#include "win32/Win32.h"

// Small owners of system handles: one handle each, released once, never copied; a move hands
// the handle on.
template <typename Handle, typename Release>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : handle_(handle) {}
    ~Owned() {
        if (handle_) Release{}(handle_);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& other) noexcept : handle_(other.Take()) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) Reset(other.Take());
        return *this;
    }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void Reset(Handle handle) {
        if (handle_) Release{}(handle_);
        handle_ = handle;
    }
    // Hands the handle on to an owner of another kind; this one then holds none.
    Handle Take() {
        const Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }

private:
    Handle handle_ = nullptr;
};

struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DeleteMemoryDc {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct CloseRegistryKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
struct FreeLoadedModule {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
struct DestroyIconHandle {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};

using OwnedPen = Owned<HPEN, DeleteGdiObject>;
using OwnedBrush = Owned<HBRUSH, DeleteGdiObject>;
using OwnedFont = Owned<HFONT, DeleteGdiObject>;
using OwnedBitmap = Owned<HBITMAP, DeleteGdiObject>;
using OwnedMemoryDc = Owned<HDC, DeleteMemoryDc>;
struct CloseKernelHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedKey = Owned<HKEY, CloseRegistryKey>;
using OwnedKernelHandle = Owned<HANDLE, CloseKernelHandle>;  // a process's, a thread's
using OwnedModule = Owned<HMODULE, FreeLoadedModule>;
using OwnedIcon = Owned<HICON, DestroyIconHandle>;

// A handle from CreateFileW, which marks failure with INVALID_HANDLE_VALUE rather than null.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }

    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // 0 or the system's error code; the handle is gone afterwards either way.
    DWORD Close() {
        if (!Valid()) return 0;
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return CloseHandle(handle) ? 0 : GetLastError();
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// The last error, never 0 for a call that failed.
inline DWORD FailureCode() {
    const DWORD error = GetLastError();
    return error != 0 ? error : ERROR_GEN_FAILURE;
}

// An object selected into a context for one scope; what it displaced goes back at the end. A
// null object selects nothing.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), displaced_(object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelect() {
        if (displaced_) SelectObject(dc_, displaced_);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC dc_;
    HGDIOBJ displaced_;
};

// The common drawing context of a window's client area (the screen's for no window).
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// One paint request: BeginPaint (which erases what needs it) to EndPaint.
class PaintRequest {
public:
    explicit PaintRequest(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
    ~PaintRequest() { EndPaint(window_, &paint_); }
    PaintRequest(const PaintRequest&) = delete;
    PaintRequest& operator=(const PaintRequest&) = delete;

    HDC Dc() const { return paint_.hdc; }

private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
};
