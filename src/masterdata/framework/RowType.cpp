/*
 * Hands out row type identities, numbering them from a process-wide counter and joining namespace
 * and table name with a dot, and logs refused table buffers.
 */
#include "masterdata/framework/RowType.h"

#include <atomic>

#include "engine/core/Debug.h"
#include "masterdata/framework/TableRepository.h"

namespace orvane::detail {

size_t NextRowTypeIndex() {
    // Atomic, so row types first used on different threads still get distinct indices.
    static std::atomic<size_t> next{0};
    return next++;
}

RowType MakeRowType(std::string_view table) {
    std::string name(MasterDataTables::TypeNamespace);
    name += '.';
    name += table;
    return RowType{NextRowTypeIndex(), std::move(name)};
}

void LogRefusedTable(std::string_view table, std::string_view reason) {
    engine::Debug::LogError("Master data: a buffer of table '" + std::string(table) + "' is refused (" +
                            std::string(reason) + "); the table gets no rows from it.");
}

}  // namespace orvane::detail
