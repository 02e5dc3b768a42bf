#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "save/format/PersistentEventCharacterT.h"

namespace orvane {

// The characters events left standing on a map, at most one entry per character; the list the
// save carries. The field's PersistentEventCharacterRegistry is this list under its own name.
class PersistentEventCharacterList {
public:
    static inline std::vector<PersistentEventCharacterT> Entries;

    static void Clear() { Entries.clear(); }
    // Appends the entry unless the character is listed already (its first entry keeps its place).
    static void Add(const PersistentEventCharacterT& entry) {
        for (const PersistentEventCharacterT& e : Entries)
            if (e.CharaId == entry.CharaId) return;
        Entries.push_back(entry);
    }
    // Removes the character's entry; nothing when it is not listed.
    static void Remove(std::int64_t charaId) {
        const auto it = std::find_if(Entries.begin(), Entries.end(),
                                     [charaId](const PersistentEventCharacterT& e) { return e.CharaId == charaId; });
        if (it != Entries.end()) Entries.erase(it);
    }
};

}  // namespace orvane
