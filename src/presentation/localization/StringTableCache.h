#pragma once

#include "engine/core/Ref.h"
#include "task/Task.h"

#include <string>
#include <unordered_map>

namespace localization {
class StringTable;
}

namespace orvane {

// The game's one way to a string table: each table is asked of the localization's string database
// once per name (for the selected locale) and kept until released (all of them on a locale change
// and on the return to the title). A table the database had none for is kept as none too; a
// request that failed is not kept, so the next one asks again. Main thread only.
class StringTableCache {
public:
    // None for an empty name; else the cached table, or the database's (cached even when none).
    // A database error is logged and gives none, cached not.
    static engine::Ref<localization::StringTable> GetTable(const std::string& name);
    // The same through the database's asynchronous request; a failed request is logged and gives
    // none, cached not. Two overlapping requests of one name both ask; the later result is kept.
    static task::Task<engine::Ref<localization::StringTable>> GetTableAsync(std::string name);
    // Releases one table (nothing for an empty name or one not cached).
    static void ReleaseTable(const std::string& name);
    // Releases every cached table, in the locale it was loaded in, and empties the cache.
    static void ReleaseAll();

private:
    static std::unordered_map<std::string, engine::Ref<localization::StringTable>>& Cache();
};

}  // namespace orvane
