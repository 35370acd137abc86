/*
 * Reads a strip file at the first request for its number and serves later requests from memory.
 */
#include "doubles/StripFileResources.h"

#include <fstream>
#include <iterator>

namespace {
constexpr std::size_t kFileHeaderSize = 14;
}  // namespace

ByteView StripFileResources::Bitmap(int number) {
    auto found = loaded_.find(number);
    if (found == loaded_.end()) {
        std::ifstream in(folder_ + "/strip" + std::to_string(number) + ".bmp", std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.size() > kFileHeaderSize) {
            bytes.erase(bytes.begin(), bytes.begin() + kFileHeaderSize);
        } else {
            bytes.clear();
        }
        // A missing file, or one of 14 bytes or fewer, is kept as empty bytes and not tried again.
        // Map entries stay in place, so views given earlier remain valid as strips are added.
        found = loaded_.emplace(number, std::move(bytes)).first;
    }
    if (found->second.empty()) return {};
    return {found->second.data(), found->second.size()};
}

std::string EmbeddedStripsFolder() { return std::string(SOURCE_ROOT) + "/res/strips"; }
