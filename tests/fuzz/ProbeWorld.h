#pragma once
#include "doubles/FakeDisk.h"
#include "doubles/MemoryFiles.h"
#include "doubles/MemoryRegistry.h"
#include "fuzz/FuzzBytes.h"

// Everything the start probe reads: the current user's hive, the files and the drive answers.
struct ProbeWorld {
    MemoryRegistry registry;
    MemoryFiles files;
    FakeDisk disk;
};

// Builds the world that an input describes. Its pieces, in order:
//   drive type (1 byte), logical-drive mask (4), free-space query fails when odd (1), free bytes (8);
//   the maker key exists even without subkeys when odd (1);
//   subkey count (1, below 64), then for each subkey its name, a byte of what it holds
//     (bit 0 its default value cannot be queried, bits 1-4 "CommandLine", "Directory", "Lang",
//     "Pictures") and the data of each value it holds;
//   file count (1, below 8), then for each file its path and its content.
// Names, data, paths and contents each start with a byte that picks their kind; see the .cpp.
void DecodeProbeWorld(FuzzBytes& in, ProbeWorld& world);
