#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "seams/Resources.h"

// The bytes a run writes under one of its names. data is null for a picture whose embedded strip
// is not of the strip form: the run writes no such file, so no bytes are this version's.
struct PlannedFile {
    std::string name;  // as the writer takes it: "\\pi0849tamo", "c0808.txt"
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// Each of the 88 files in the run's order, its bytes converted from the program's strips as the
// run converts them; the bytes are valid during the call only.
void ForEachPlannedFile(Resources& resources, const std::function<void(const PlannedFile&)>& each);

// A group's list file: its pictures' number texts in plan order, then filler up to its length.
std::string GroupListBytes(std::size_t group);
