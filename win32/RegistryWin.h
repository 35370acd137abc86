#pragma once
#include "seams/Registry.h"

// The current user's hive through the wide registry API. Names and
// string data are UTF-8 in the core, other data comes back as it is stored.
class RegistryWin : public Registry {
public:
    std::unique_ptr<RegistryKey> OpenCurrentUserKey(const char* path) override;
    std::uint32_t WriteCurrentUserKey(const char* path, const std::vector<RegistryItem>& items) override;
    std::uint32_t DeleteCurrentUserKey(const char* path) override;
};
