#pragma once

#include <vector>

#include "save/format/PersistentEventCharacterT.h"

namespace orvane {

// The characters events left standing on a map, at most one entry per character; the list the
// save carries.
class PersistentEventCharacterRegistry {
public:
    static inline std::vector<PersistentEventCharacterT> Entries;

    static void Clear() { Entries.clear(); }
};

}  // namespace orvane
