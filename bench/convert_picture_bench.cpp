// The conversion of the embedded strips, beside a plain copy of as many output bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "doubles/PosixFiles.h"
#include "doubles/StripFileResources.h"
#include "doubles/TempFolder.h"
#include "install/ConvertPicture.h"
#include "install/InstallPlan.h"
#include "install/InstallRun.h"

namespace {

// Keeps plan order, so strips[i] belongs to step i of kInstallPlan. A single strip that fails
// ReadStrip empties the whole result, and the callers then skip their benchmark instead of timing
// a partial set.
std::vector<StripView> AllStrips(StripFileResources& resources) {
    std::vector<StripView> strips;
    for (const PlanStep& step : kInstallPlan) {
        StripView strip;
        std::string problem;
        if (!ReadStrip(resources.Bitmap(step.strip), strip, problem)) return {};
        strips.push_back(strip);
    }
    return strips;
}

void ConvertOneStrip(benchmark::State& state) {
    StripFileResources resources(EmbeddedStripsFolder());
    const std::vector<StripView> strips = AllStrips(resources);
    if (strips.empty()) return state.SkipWithError("no embedded strips");
    // Allocated once outside the loop, so the timing covers the conversion alone.
    std::vector<std::uint8_t> out(kPictureFileSize);
    for (auto _ : state) {
        ConvertStrip(strips[0], out.data());
        // Together with ClobberMemory this makes the compiler treat the output as read; otherwise
        // it could drop the conversion, as nothing else uses the bytes.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Counts bytes written, not strip bytes read, so the rate compares directly with
    // CopyAllPictureBytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPictureFileSize));
}
BENCHMARK(ConvertOneStrip);

// Stands in for the dialog that InstallContext needs; its empty overrides keep painting out of the
// timing.
class SilentView : public InstallView {
public:
    void SelectStrip(int) override {}
    void PaintThumbnail(int) override {}
};

// One picture as the run makes it: checked, converted and written over its file.
void ConvertPictureIntoFile(benchmark::State& state) {
    TempFolder temp;
    PosixFiles files;
    StripFileResources resources(EmbeddedStripsFolder());
    SilentView view;
    InstallContext context{files, resources, view};
    ProbeFindings found;
    found.picturesFolder = temp.path();
    RunTally tally;
    // Fetched before the loop, so loading the strip is not timed.
    const ByteView strip = resources.Bitmap(kInstallPlan[0].strip);
    for (auto _ : state) {
        // The name stays the same, so iterations after the first write over an existing file. A
        // failure ends the benchmark with an error.
        if (!ConvertPicture(found, tally, context, "0849", strip)) return state.SkipWithError("not written");
    }
}
BENCHMARK(ConvertPictureIntoFile);

void ConvertAllStrips(benchmark::State& state) {
    StripFileResources resources(EmbeddedStripsFolder());
    const std::vector<StripView> strips = AllStrips(resources);
    if (strips.empty()) return state.SkipWithError("no embedded strips");
    std::vector<std::uint8_t> out(kPictureCount * kPictureFileSize);
    for (auto _ : state) {
        // Each picture gets its own slice: picture 1 starts at byte 131,328 and picture 83 ends at
        // 84 * 131,328 = 11,031,552, the buffer's size.
        for (std::size_t i = 0; i < strips.size(); ++i) ConvertStrip(strips[i], &out[i * kPictureFileSize]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(ConvertAllStrips);

// Baseline: copying the 11,031,552 bytes that the 84 conversions write.
void CopyAllPictureBytes(benchmark::State& state) {
    const std::vector<std::uint8_t> from(kPictureCount * kPictureFileSize, 0x5A);
    // Filled with zeros here, so its memory is already touched before the first timed copy.
    std::vector<std::uint8_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * to.size()));
}
BENCHMARK(CopyAllPictureBytes);

}  // namespace
