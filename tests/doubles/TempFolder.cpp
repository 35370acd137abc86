#include "doubles/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr const char* kPrefix = "tamo-test.";

// The system's temporary folder as a full path, without a trailing slash.
std::string Base() {
    const char* base = std::getenv("TMPDIR");
    std::string folder = std::filesystem::absolute(base && *base ? base : "/tmp").lexically_normal().string();
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = Base() + "/" + kPrefix + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
    // Linux takes a doubled leading slash as one; the program takes it as a full (network)
    // path, as it wants every folder it is given.
    path_ = std::string("/") + buffer.data();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::string full = Inside(name);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + full);
    return full;
}

std::string TempFolder::Inside(const std::string& name) const {
    const std::string full = path_ + "/" + name;
    if (!Holds(full)) throw std::logic_error(name + " is not inside the temporary folder " + path_);
    return full;
}

bool TempFolder::Holds(const std::string& path) {
    // One slash for each run of them ("//tmp" is "/tmp"), then "." and ".." resolved.
    std::string single;
    for (char c : path) {
        if (c != '/' || single.empty() || single.back() != '/') single += c;
    }
    const std::string normal = std::filesystem::path(single).lexically_normal().string();
    const std::string inside = Base() + "/" + kPrefix;
    const std::size_t folderEnd = normal.find('/', inside.size());
    return normal.compare(0, inside.size(), inside) == 0 && folderEnd != std::string::npos &&
           folderEnd + 1 < normal.size();
}

std::string TempFolder::MakeFolder(const std::string& name) const {
    const std::string full = Inside(name);
    std::filesystem::create_directories(full);
    return full;
}
