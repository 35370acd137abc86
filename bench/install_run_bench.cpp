// The whole installation run into a temporary folder, beside plain POSIX writes of files of
// the same sizes. Both write over the files of their previous iteration.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "doubles/PosixFiles.h"
#include "doubles/StripFileResources.h"
#include "doubles/TempFolder.h"
#include "install/ConvertPicture.h"
#include "install/InstallPlan.h"
#include "install/InstallRun.h"

namespace {

class SilentView : public InstallView {
public:
    void SelectStrip(int) override {}
    void PaintThumbnail(int) override {}
};

void InstallRun(benchmark::State& state) {
    TempFolder temp;
    PosixFiles files;
    StripFileResources resources(EmbeddedStripsFolder());
    for (const PlanStep& step : kInstallPlan) resources.Bitmap(step.strip);  // read before timing
    SilentView view;
    InstallContext context{files, resources, view};
    for (auto _ : state) {
        ProbeFindings found;
        found.picturesFolder = temp.path();
        RunTally tally;
        InstallAllPictures(found, tally, context);
        if (tally.picturesDone != static_cast<int>(kPictureCount)) return state.SkipWithError("run incomplete");
    }
}
BENCHMARK(InstallRun)->Unit(benchmark::kMillisecond);

// Baseline: as many files of the picture file's size and of the list file's, each opened,
// written once and closed.
void PlainWrites(benchmark::State& state) {
    TempFolder temp;
    const std::vector<char> picture(kPictureFileSize, 'p');
    const std::vector<char> list(kGroupListSize, 'o');
    for (auto _ : state) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(kInstalledFileCount); ++i) {
            const std::vector<char>& bytes = i < kPictureCount ? picture : list;
            const std::string path = temp.path() + "/file" + std::to_string(i);
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) return state.SkipWithError("open failed");
            const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
            if (::close(fd) != 0 || !written) return state.SkipWithError("write failed");
        }
    }
}
BENCHMARK(PlainWrites)->Unit(benchmark::kMillisecond);

}  // namespace
