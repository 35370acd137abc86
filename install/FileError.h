#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

// A write or close that failed on an opened file; it stops the installation run.
class FileError : public std::runtime_error {
public:
    FileError(std::string path, std::uint32_t code, std::string reason, bool atClose = false)
        : std::runtime_error(path + ": " + reason),
          path_(std::move(path)), code_(code), reason_(std::move(reason)), atClose_(atClose) {}
    const std::string& path() const { return path_; }
    std::uint32_t code() const { return code_; }
    const std::string& reason() const { return reason_; }  // the system's text for the code
    bool atClose() const { return atClose_; }  // the close failed, not a write

private:
    std::string path_;
    std::uint32_t code_;
    std::string reason_;
    bool atClose_;
};
