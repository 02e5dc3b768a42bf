#pragma once

#include <array>
#include <string>
#include <vector>

namespace orvane {

// The tracked story flags the milestone level is counted from: nine groups of flag names
// (sizes 1, 1, 1, 2, 2, 2, 1, 1, 2).
class MilestoneFlagTable {
public:
    static constexpr std::size_t GroupCount = 9;

    MilestoneFlagTable();

    const std::array<std::vector<std::string>, GroupCount>& Groups() const { return groups_; }
    // The last group, the flags the rollback step of loading keeps.
    const std::vector<std::string>& LastGroup() const { return groups_.back(); }

private:
    std::array<std::vector<std::string>, GroupCount> groups_;
};

}  // namespace orvane
