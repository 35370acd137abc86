#pragma once
#include "platform/Disk.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/Resources.h"

// The outside world the program reads and writes, besides its window.
struct Services {
    Registry& registry;
    Files& files;
    Disk& disk;
    Resources& resources;
};
