// The executable's resources as the system's loader reads them: every number the program asks for
// is a resource of the right type, and the pictures are the committed files byte for byte.
#include <windows.h>

#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/Version.h"
#include "res/resource.h"
#include "tests/wine/e2e/lib/ExpectedTexts.h"
#include "tests/wine/e2e/lib/Program.h"
#include "tests/wine/e2e/lib/Text.h"
#include "tests/wine/e2e/lib/World.h"
#include "win32/Handles.h"

namespace {

BOOL CALLBACK CountName(HMODULE, LPCWSTR, LPWSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

class Resources : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(module) << "cannot read " << Utf8(SetupExe()); }
    std::string Bytes(LPCWSTR type, int id) const {
        HRSRC found = FindResourceW(module.Get(), MAKEINTRESOURCEW(id), type);
        HGLOBAL loaded = found ? LoadResource(module.Get(), found) : nullptr;
        const void* data = loaded ? LockResource(loaded) : nullptr;
        return data ? std::string(static_cast<const char*>(data), SizeofResource(module.Get(), found)) : std::string();
    }
    bool Has(LPCWSTR type, int id) const { return FindResourceW(module.Get(), MAKEINTRESOURCEW(id), type) != nullptr; }
    // A committed file of the source tree (SOURCE_ROOT, a Unix path, through drive Z:).
    static std::string SourceFile(const std::string& relative) {
        std::string path = "Z:" + Utf8(Environment(L"SOURCE_ROOT")) + "/" + relative;
        for (char& c : path) if (c == '/') c = '\\';
        return files::Read(path);
    }
    // Its text as UTF-16 (the version block), NULs as line breaks.
    static std::string Utf16Text(const std::string& bytes) {
        std::wstring wide(bytes.size() / 2, L'\0');
        std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
        for (wchar_t& c : wide) if (c == L'\0') c = L'\n';
        return Utf8(wide);
    }

    const OwnedModule module{LoadLibraryExW(SetupExe().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)};
};

TEST_F(Resources, EveryNumberTheProgramAsksFor) {
    struct Row {
        LPCWSTR type;
        int id;
        const char* what;
    };
    const Row rows[] = {
        {RT_DIALOG, IDD_ABOUTBOX, "About box template"},
        {RT_DIALOG, IDD_SETUP_DIALOG, "main dialog template"},
        {RT_GROUP_ICON, IDR_MAINFRAME, "icon group"},
        {RT_ICON, 1, "icon image"},
        {RT_STRING, IDS_ABOUTBOX / 16 + 1, "string block of the system-menu entry"},
        {RT_VERSION, 1, "version information"},
        {RT_MANIFEST, 1, "application manifest"},
        {RT_BITMAP, IDB_SIDE_PICTURE, "side picture"},
    };
    for (const Row& row : rows) EXPECT_TRUE(Has(row.type, row.id)) << "no " << row.what << " (number " << row.id << ")";
    for (int n = IDB_FIRST_STRIP; n <= IDB_LAST_STRIP; ++n) EXPECT_EQ(Has(RT_BITMAP, n), n != 672) << "bitmap " << n;
    int bitmaps = 0;
    EnumResourceNamesW(module.Get(), RT_BITMAP, &CountName, reinterpret_cast<LONG_PTR>(&bitmaps));
    EXPECT_EQ(bitmaps, 85) << "bitmaps, want the 84 strips and the side picture";
}

// A bitmap resource is its file without the 14-byte file header.
TEST_F(Resources, PicturesAreTheCommittedFiles) {
    const std::pair<int, std::string> rows[] = {{213, "res/side213.bmp"}, {664, "res/strips/strip664.bmp"},
                                                {678, "res/strips/strip678.bmp"}, {748, "res/strips/strip748.bmp"}};
    for (const auto& [id, file] : rows) {
        const std::string committed = SourceFile(file);
        ASSERT_GT(committed.size(), 14u) << file;
        EXPECT_TRUE(Bytes(RT_BITMAP, id) == committed.substr(14)) << "bitmap " << id << " is not " << file;
    }
}

BOOL CALLBACK KeepFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
    *reinterpret_cast<LONG_PTR*>(first) = IS_INTRESOURCE(name) ? reinterpret_cast<LONG_PTR>(name) : -1;
    return FALSE;
}

// The first icon group, the one Explorer shows for the file, holds the icon in each size a
// system asks for, every image in 32-bit colour.
TEST_F(Resources, TheFirstIconGroupHasEightSizesIn32BitColour) {
    LONG_PTR first = 0;
    EnumResourceNamesW(module.Get(), RT_GROUP_ICON, &KeepFirstName, reinterpret_cast<LONG_PTR>(&first));
    EXPECT_EQ(first, IDR_MAINFRAME) << "another icon group comes first";
    const std::string group = Bytes(RT_GROUP_ICON, IDR_MAINFRAME);
    ASSERT_GE(group.size(), 6u);
    const auto word = [](const std::string& bytes, std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    const unsigned sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
    ASSERT_EQ(word(group, 4), std::size(sizes));
    ASSERT_EQ(group.size(), 6 + 14 * std::size(sizes));
    for (std::size_t n = 0; n < std::size(sizes); ++n) {
        const std::size_t entry = 6 + 14 * n;
        const unsigned width = static_cast<unsigned char>(group[entry]);
        EXPECT_EQ(width == 0 ? 256 : width, sizes[n]) << "image " << n + 1;
        EXPECT_EQ(word(group, entry + 6), 32u) << sizes[n] << " px: bits per pixel in the group";
        const std::string image = Bytes(RT_ICON, static_cast<int>(word(group, entry + 12)));
        ASSERT_GE(image.size(), 40u) << sizes[n] << " px: no image";
        EXPECT_EQ(word(image, 14), 32u) << sizes[n] << " px: bits per pixel of the image";
        EXPECT_EQ(word(image, 4), sizes[n]) << "the image's width";
    }
}

TEST_F(Resources, VersionAndManifest) {
    const std::string version = Utf16Text(Bytes(RT_VERSION, 1));
    for (const char* text : {SETUP_VERSION_LISTED, kAboutProduct,
                             "This program will install the additional pictures of the game Tamo", "040904B0"}) {
        EXPECT_NE(version.find(text), std::string::npos) << "the version information lacks \"" << text << "\"";
    }
    const std::string manifest = Bytes(RT_MANIFEST, 1);
    const std::pair<const char*, const char*> rows[] = {
        {"level=\"asInvoker\"", "the manifest does not run as invoker"},
        // Without these Windows stretches the dialog, blurred, instead of laying it out at the scale.
        {"<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>",
         "Windows 10 is not told the dialog knows each monitor's scale"},
        {"<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
         "older systems are not told the dialog knows each monitor's scale"},
    };
    for (const auto& [text, fault] : rows) EXPECT_NE(manifest.find(text), std::string::npos) << fault;
    // The common controls' version 6 (Wine runs on with an older one; Windows would give the
    // old controls): the dependency's identity whole.
    const std::size_t controls = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
    ASSERT_NE(controls, std::string::npos) << "no common controls asked for";
    const std::size_t start = manifest.rfind("<assemblyIdentity", controls), end = manifest.find("/>", controls);
    ASSERT_TRUE(start != std::string::npos && end != std::string::npos);
    const std::string identity = manifest.substr(start, end - start);
    for (const char* attribute : {"type=\"win32\"", "version=\"6.0.0.0\"", "processorArchitecture=\"*\"",
                                  "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\""}) {
        EXPECT_NE(identity.find(attribute), std::string::npos) << "the common controls' dependency lacks " << attribute;
    }

    // The build makes the manifest from the version the resource script reads: the two agree.
    const std::string fixed = Bytes(RT_VERSION, 1);
    const std::string signature("\xBD\x04\xEF\xFE", 4);
    const std::size_t at = fixed.find(signature);
    ASSERT_NE(at, std::string::npos) << "no fixed file information";
    DWORD parts[2] = {};  // the file version's high and low words, after the signature and struct version
    ASSERT_LE(at + 16, fixed.size());
    std::memcpy(parts, fixed.data() + at + 8, sizeof parts);
    const std::string fileVersion = std::to_string(HIWORD(parts[0])) + "." + std::to_string(LOWORD(parts[0])) + "." +
                                std::to_string(HIWORD(parts[1])) + "." + std::to_string(LOWORD(parts[1]));
    EXPECT_NE(manifest.find("version=\"" + fileVersion + "\""), std::string::npos)
        << "the manifest's version is not the file version " << fileVersion;
}

}  // namespace
