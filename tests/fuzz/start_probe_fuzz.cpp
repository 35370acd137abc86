// The start probe over a registry, files and drive answers decoded from the input.
#include <cstddef>
#include <cstdint>

#include "app/StartSequence.h"
#include "doubles/MemoryFiles.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/ProbeInvariants.h"
#include "fuzz/ProbeWorld.h"

namespace {

// The probe never asks for resources of the program itself.
class NoResources : public Resources {
public:
    ByteView Bitmap(int) override { return {}; }
    std::string String(int) override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in(data, size);
    ProbeWorld world;
    DecodeProbeWorld(in, world);
    NoResources programResources;
    Services services{world.registry, world.files, world.disk, programResources};
    SetupStateRecord state;
    const bool normalLayout = RunStartProbe(state.found, state.texts, services);
    CheckProbeInvariants(state, normalLayout, GameFoldersFound(state.found));
    CheckListing(state, world.registry);
    return 0;
}
