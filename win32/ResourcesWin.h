#pragma once
#include "seams/Resources.h"
#include "win32/Win32.h"

// The resources linked into the module the program runs from.
class ResourcesWin : public Resources {
public:
    explicit ResourcesWin(HINSTANCE module) : module_(module) {}
    ByteView Bitmap(int number) override;
    std::string String(int number) override;

private:
    HINSTANCE module_;
};
