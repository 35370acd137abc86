// Writes the program's pictures: the 84 strips, the side picture and the icon, into
// <folder>/strips/strip<N>.bmp, <folder>/side213.bmp and <folder>/icon128.ico.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "install/InstallPlan.h"
#include "pictures/BmpFiles.h"
#include "pictures/IconArt.h"
#include "pictures/Quantize.h"
#include "pictures/SideArt.h"
#include "pictures/StripArt.h"

namespace {

bool WriteStrips(const std::string& folder) {
    for (std::size_t step = 0; step < kPictureCount; ++step) {
        const pictures::IndexedImage strip = pictures::Quantize(pictures::DrawStrip(step), 256, 256);
        const std::string path = folder + "/strip" + std::to_string(kInstallPlan[step].strip) + ".bmp";
        if (!pictures::WriteFile(path, pictures::BmpFile(strip, 0))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    const std::string root = argv[1];
    const std::string strips = root + "/strips";
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be written
    std::filesystem::create_directories(strips, ignored);
    const pictures::IndexedImage side = pictures::DrawSidePicture();
    const bool ok = WriteStrips(strips) &&
                    pictures::WriteFile(root + "/side213.bmp",
                                        pictures::BmpFile(side, static_cast<std::uint32_t>(side.palette.size()))) &&
                    pictures::WriteFile(root + "/icon128.ico", pictures::DrawIcon());
    if (!ok) {
        std::fprintf(stderr, "make_pictures: cannot write into %s\n", root.c_str());
        return 1;
    }
    return 0;
}
