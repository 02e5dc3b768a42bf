#pragma once

#include <cstdint>
#include <vector>

#include "save/format/PersistentEventCharacterT.h"

namespace orvane {

// The characters events left standing on a map, at most one entry per character; the list the
// save carries.
class PersistentEventCharacterRegistry {
public:
    static inline std::vector<PersistentEventCharacterT> Entries;

    static void Clear() { Entries.clear(); }
    // Adds the entry, replacing the character's earlier one.
    static void Add(const PersistentEventCharacterT& entry) {
        Remove(entry.CharaId);
        Entries.push_back(entry);
    }
    static void Remove(std::int64_t charaId) {
        std::erase_if(Entries, [charaId](const PersistentEventCharacterT& e) { return e.CharaId == charaId; });
    }
};

}  // namespace orvane
