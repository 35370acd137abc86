#pragma once
#include <cstdint>
#include <vector>

#include "seams/Resources.h"
#include "win32/Handles.h"
#include "win32/Win32.h"

// The resources linked into the module the program runs from.
class ResourcesWin : public Resources {
public:
    explicit ResourcesWin(HINSTANCE module) : module_(module) {}
    // Read from the module's file into a buffer of its own when it can (the view lasts until the
    // next call), so that the pictures' pages of the mapped module are never touched: each one
    // touched would stay in the process's memory to its end. Else the mapped bytes.
    ByteView Bitmap(int number) override;
    std::string String(int number) override;

private:
    bool OpenOwnFile();

    HINSTANCE module_;
    FileHandle file_;  // the module's file, opened at the first bitmap when it is the mapped one
    bool fileTried_ = false;
    std::vector<std::uint8_t> copy_;
};
