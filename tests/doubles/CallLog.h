#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Readable entries of the calls made on one or more doubles, in order; doubles that share one
// log show how their calls interleave.
struct CallLog {
    std::vector<std::string> entries;

    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    bool Has(const std::string& entry) const {
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }
    // Entries that begin with prefix, in order.
    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& entry : entries) {
            if (entry.compare(0, prefix.size(), prefix) == 0) found.push_back(entry);
        }
        return found;
    }
};
