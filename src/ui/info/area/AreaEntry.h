#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// One area of the area list: its map id and its two scene names.
struct AreaEntry {
    int32_t mapId = 0;
    std::string nameA;
    std::string nameB;
};

// Two entries are the same area when their first scene names are equal (day phase not 0) or their
// second scene names are (day phase 0). Every entry hashes alike, so only equality decides.
class AreaEntryComparer {
public:
    bool Equals(const AreaEntry& x, const AreaEntry& y) const;
    std::size_t GetHashCode(const AreaEntry&) const { return 0; }
};

}  // namespace orvane
