#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <unordered_map>

namespace localization {
class StringTable;
}

namespace orvane {

// The game's one way to a string table: each table is asked of the localization's string database
// once per name (for the selected locale) and kept until all are released (a locale change, the
// return to the title). A table the database had none for is kept as none too. Main thread only.
class StringTableCache {
public:
    // None for an empty name; else the cached table, or the database's (cached even when none).
    // A database error is logged and gives none, cached not.
    static engine::Ref<localization::StringTable> GetTable(const std::string& name);
    // Releases every cached table and empties the cache.
    static void ReleaseAll();

private:
    static std::unordered_map<std::string, engine::Ref<localization::StringTable>>& Cache();
};

}  // namespace orvane
