#pragma once
#include "seams/Registry.h"

// The current user's hive through the wide registry API, opened for reading only. Names and
// string data are UTF-8 in the core, other data comes back as it is stored.
class RegistryWin : public Registry {
public:
    std::unique_ptr<RegistryKey> OpenCurrentUserKey(const char* path) override;
};
