#pragma once
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it. Its path
// begins with two slashes, so that the program counts it as a full path.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes bytes to the file at path()/name (folders in name must exist); returns its full path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string MakeFolder(const std::string& name) const;  // returns its full path

    // Whether a POSIX path lies inside a folder that a TempFolder makes: the only place where a
    // test's files are written.
    static bool Holds(const std::string& path);

private:
    std::string Inside(const std::string& name) const;

    std::string path_;
};
