#include "win32/ResourcesWin.h"

#include "win32/Wide.h"

// Resource data stays mapped for the module's lifetime; the view needs no owner.
ByteView ResourcesWin::Bitmap(int number) {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(number), RT_BITMAP);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module_, found);
    if (!loaded) return {};
    const void* data = LockResource(loaded);
    if (!data) return {};
    return {static_cast<const std::uint8_t*>(data), SizeofResource(module_, found)};
}

std::string ResourcesWin::String(int number) {
    const wchar_t* text = nullptr;
    // A buffer size of 0 asks for the resource's own read-only text, which is not terminated.
    const int length = LoadStringW(module_, static_cast<UINT>(number), reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text) return {};
    return Narrow(std::wstring(text, static_cast<std::size_t>(length)));
}
