#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// A character's extra-data record, read by the action states; the framework completes its contents.
class CharacterExtraData {
public:
    CharacterExtraData() = default;

    std::vector<int32_t> Entries;
};

}  // namespace orvane
