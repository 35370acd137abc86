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
//   subkey count (1, below 64), then for each subkey: its name; a byte of what it holds (bit 0
//     its default value cannot be queried; bits 1-4 the values "CommandLine", "Directory",
//     "Lang", "Pictures"; bits 5-7 the files at the command line, at the folder with the command
//     line's file name, and the folder's language file); the data of each value; the content
//     of each file;
//   a series of empty subkeys listed next: its count (1, below 64) and the name they share
//     before their number (a length byte below 16, then the bytes);
//   a second subkey count and its subkeys, listed after the series.
// Names, data and contents each start with a byte that picks their kind; see the .cpp.
void DecodeProbeWorld(FuzzBytes& in, ProbeWorld& world);
