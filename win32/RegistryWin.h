#pragma once
#include "seams/Registry.h"

// The current user's hive through the wide registry API, opened for reading only. Key and value
// names are Windows-1251 in the core; string data comes back as the Windows-1251 bytes the
// single-byte API would give, other data as it is stored.
class RegistryWin : public Registry {
public:
    std::unique_ptr<RegistryKey> OpenCurrentUserKey(const char* path) override;
};
