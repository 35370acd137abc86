// What a release states about the program that only the program's own code knows: the bytes of
// the 88 files a run writes, as the run converts them from the committed strips, and what each
// exit code means to a package manager.
//   release_facts files DIR    writes the 88 files into DIR under their names
//   release_facts exit-codes   one line a non-zero code: the code, winget's response, the words
#include <cstdio>
#include <fstream>
#include <string>

#include "app/ExitCode.h"
#include "doubles/StripFileResources.h"
#include "install/PlannedFiles.h"

namespace {

int WriteFiles(const std::string& folder) {
    StripFileResources resources(EmbeddedStripsFolder());
    int written = 0;
    bool failed = false;
    ForEachPlannedFile(resources, [&](const PlannedFile& file) {
        const std::string name = file.name.substr(file.name.find_first_not_of('\\'));
        std::ofstream out(folder + "/" + name, std::ios::binary);
        if (!file.data || !out.write(reinterpret_cast<const char*>(file.data), static_cast<std::streamsize>(file.size))) {
            std::fprintf(stderr, "release_facts: %s not written\n", name.c_str());
            failed = true;
            return;
        }
        ++written;
    });
    return failed || written != kInstalledFileCount ? 1 : 0;
}

int PrintExitCodes() {
    for (int code = 1; code < 256; ++code) {
        const ExitCodeMeaning meaning = MeaningOf(static_cast<ExitCode>(code));
        if (meaning.response) std::printf("%d %s %s\n", code, meaning.response, meaning.words);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "files" && argc == 3) return WriteFiles(argv[2]);
    if (command == "exit-codes" && argc == 2) return PrintExitCodes();
    std::fprintf(stderr, "usage: release_facts files DIR | release_facts exit-codes\n");
    return 2;
}
