#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// The suffixes of localized image addresses by language index: 45 entries, 0 to 44. Index 0 is the
// language without a suffix (the empty text); every other index has its own language code.
class EventIdNameTable {
public:
    static constexpr int32_t EntryCount = 45;

    // The suffix of the index; the empty text for an index without an entry.
    static const std::string& GetName(int32_t id);
};

}  // namespace orvane
