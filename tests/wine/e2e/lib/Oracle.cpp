/*
 * Builds the expected pictures that cases compare the program's files and screen with, taken from
 * the executable's resources, which are loaded as data. The first call of Get does all the
 * loading: DecodeDib turns resource bytes into exact pixels, while thumbnails and icons are drawn
 * by the system through Render. The results go into maps keyed by number, and one failure clears
 * the ready flag. IconDiffering then measures a captured image against the stored icon.
 */
#include "tests/wine/e2e/lib/Oracle.h"

#include <windows.h>

#include <cstring>

#include "install/InstallPlan.h"
#include "res/resource.h"
#include "tests/wine/e2e/lib/Program.h"
#include "tests/wine/e2e/lib/Windows.h"
#include "win32/GdiObjects.h"
#include "win32/Handles.h"

namespace {

// Copies the resource into a string, so the bytes stay usable after the module is released. A
// failed step passes null on and the result is empty, which DecodeDib turns into an empty image.
std::string ResourceBytes(HMODULE module, int id, LPCWSTR type) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    return data ? std::string(static_cast<const char*>(data), SizeofResource(module, found)) : std::string();
}

}  // namespace

Image DecodeDib(const std::string& dib) {
    BITMAPINFOHEADER header = {};
    if (dib.size() < sizeof header) return {};
    std::memcpy(&header, dib.data(), sizeof header);
    if (header.biCompression != BI_RGB || (header.biBitCount != 8 && header.biBitCount != 24)) return {};
    const int width = header.biWidth, height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    // An 8-bit bitmap has a table of four-byte colours between header and pixels. A count of 0
    // means all 256, so after a 40-byte header the pixels start at 40 + 256 * 4 = 1064.
    const std::size_t colours = header.biBitCount == 8 ? (header.biClrUsed ? header.biClrUsed : 256) : 0;
    const std::size_t bitsAt = header.biSize + colours * 4;
    // Rows are padded to a multiple of four bytes: 37 pixels at 24 bits take 111 bytes, so the
    // stride is 112.
    const std::size_t stride = (static_cast<std::size_t>(width) * header.biBitCount / 8 + 3) & ~std::size_t(3);
    if (dib.size() < bitsAt + stride * height) return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(dib.data());
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        // A positive height stores the bottom row first, so of 48 rows the first stored is y = 47;
        // a negative one stores the top row first.
        const int y = header.biHeight < 0 ? row : height - 1 - row;
        const unsigned char* line = bytes + bitsAt + stride * row;
        for (int x = 0; x < width; ++x) {
            const unsigned char* bgr =
                header.biBitCount == 8 ? bytes + header.biSize + 4 * std::size_t(line[x]) : line + 3 * x;
            image.At(x, y) = {bgr[2], bgr[1], bgr[0]};
        }
    }
    return image;
}

const Oracle& Oracle::Get() {
    static const Oracle oracle;  // the program's resources do not change during a run
    return oracle;
}

Oracle::Oracle() {
    const OwnedModule module(LoadLibraryExW(SetupExe().c_str(), nullptr,
                                            LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    // Without the module the maps stay empty and their at() throws, so a caller has to check
    // Ready() first.
    if (!module) return;
    side_ = DecodeDib(ResourceBytes(module.Get(), IDB_SIDE_PICTURE, MAKEINTRESOURCEW(2)));
    ready_ = !side_.Empty();
    for (std::size_t step = 0; step < kInstallPlan.size(); ++step) {
        const int strip = kInstallPlan[step].strip;
        const Image pixels = DecodeDib(ResourceBytes(module.Get(), strip, MAKEINTRESOURCEW(2)));
        pictureFiles_[strip] = pixels.Planar();
        ready_ &= !pixels.Empty();
        // The bitmap as a program loads its own, copied through a second memory context.
        const GdiBitmap bitmap(static_cast<HBITMAP>(LoadImageW(module.Get(), MAKEINTRESOURCEW(strip), IMAGE_BITMAP, 0, 0, 0)));
        thumbnails_[static_cast<int>(step)] = Render(37, 37, [&](HDC target, HDC screen) {
            GdiSurface source(CreateCompatibleDC(screen));
            if (!bitmap.Handle() || !source.Dc()) return false;
            source.Select(bitmap);
            return StretchBlt(target, 0, 0, 37, 37, source.Dc(), 0, 0, 48, 48, SRCCOPY) != FALSE;
        });
        ready_ &= !thumbnails_[static_cast<int>(step)].Empty();
    }
    // Each size as the system draws the icon's own image of it, over black and over white.
    for (int size : {16, 32, 40, 48, 64}) {
        const OwnedIcon icon(static_cast<HICON>(
            LoadImageW(module.Get(), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0)));
        for (bool white : {false, true}) {
            // The key packs size and background: 16 gives 32 over black and 33 over white, so no
            // two entries collide.
            icons_[size * 2 + (white ? 1 : 0)] = Render(size, size, [&](HDC target, HDC) {
                const OwnedBrush brush(CreateSolidBrush(white ? RGB(255, 255, 255) : RGB(0, 0, 0)));
                const RECT all = {0, 0, size, size};
                FillRect(target, &all, brush.Get());
                return icon && DrawIconEx(target, 0, 0, icon.Get(), size, size, 0, nullptr, DI_NORMAL) != FALSE;
            });
            ready_ &= !icons_[size * 2 + (white ? 1 : 0)].Empty();
        }
    }
}

const std::string& Oracle::PictureFile(int strip) const { return pictureFiles_.at(strip); }

Image Oracle::ThumbnailGrid() const {
    Image grid(7 * 37, 12 * 37);
    // Step 10 goes to column 3 of row 1, its top left pixel at (111, 37).
    for (const auto& [step, thumb] : thumbnails_)
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 37; ++x) grid.At(37 * (step % 7) + x, 37 * (step / 7) + y) = thumb.At(x, y);
    return grid;
}

long IconDiffering(const Image& image, int x, int y, int size) {
    const Oracle& oracle = Oracle::Get();
    const Image& black = oracle.IconOver(size, false);
    const Image& white = oracle.IconOver(size, true);
    // An icon reaching outside the image counts as wholly different, 256 for size 16, so it cannot
    // pass as a match.
    if (!image.Contains({x, y, size, size})) return static_cast<long>(size) * size;
    long count = 0;
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i)
            if (black.At(i, j) == white.At(i, j) && image.At(x + i, y + j) != black.At(i, j)) ++count;
    return count;
}
