/*
 * Keep appends to two in-memory lists, and Write turns them into files under the case's folder,
 * adding what the screen shows at that moment.
 */
#include "tests/wine/e2e/lib/Evidence.h"

#include <windows.h>

#include <cstdio>

#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/Windows.h"
#include "tests/wine/e2e/lib/World.h"

// A name kept twice stays as two entries, but Write gives both the same path.
void Evidence::Keep(const std::string& name, const Image& image) { images_.emplace_back(name, image); }
void Evidence::Keep(const std::string& name, const std::string& text) { texts_.emplace_back(name, text); }
void Evidence::Clear() {
    images_.clear();
    texts_.clear();
}

void Evidence::Write(const std::string& caseName) const {
    const std::wstring root = Environment(L"E2E_OUTPUT");
    if (root.empty()) return;
    const std::string folder = Utf8(root) + "\\" + caseName;
    if (!files::MakeFolders(folder)) return;
    for (const auto& [name, image] : images_) image.SaveBmp(W(folder + "\\" + name + ".bmp"));
    for (const auto& [name, text] : texts_) files::Write(folder + "\\" + name + ".txt", text);
    // Captured now, not when Keep ran, so a fixture that closes its dialog before Write loses it
    // from here.
    CaptureScreen().SaveBmp(W(folder + "\\screen.bmp"));
    if (HWND top = FindDialog("")) files::Write(folder + "\\top-dialog.txt", ReadDialog(top).Dump());
    std::printf("    evidence: %s\n", folder.c_str());
}
