#pragma once
#include "seams/Disk.h"
#include "seams/Files.h"
#include "seams/Registry.h"
#include "seams/Resources.h"

// The outside world the program reads and writes, besides its window.
struct Services {
    Registry& registry;
    Files& files;
    Disk& disk;
    Resources& resources;
};
