#pragma once
// A downloads folder as a browser leaves it: a copy of the program under test and, beside it,
// libraries under the names of system libraries a run loads (version.dll, uxtheme.dll, ...),
// each leaving a mark when a process loads it. The copy has those names native-first, as
// Windows treats a library that is not one of its known ones: it looks in the program's folder
// first unless the program restricts its search.
#include <string>
#include <vector>

class PlantedLibraries {
public:
    // Native first, as Windows looks for a library that is not a known one; or as Wine's own
    // settings are (what it finds of its own libraries beside a program, it takes its own for).
    enum class Preference { NativeFirst, WineDefaults };
    explicit PlantedLibraries(Preference preference = Preference::NativeFirst);  // Fault() says what could not be
    ~PlantedLibraries();  // removes it and the copy's overrides
    PlantedLibraries(const PlantedLibraries&) = delete;
    PlantedLibraries& operator=(const PlantedLibraries&) = delete;

    const std::string& Fault() const { return fault_; }
    std::wstring Setup() const;               // the copy of the program
    std::vector<std::string> Loaded() const;  // the planted names a process loaded

private:
    std::string fault_;
};
