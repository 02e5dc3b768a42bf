/*
 * Looks up a drop row by its table number and decides whether a breakable object may keep a row.
 * The lookup goes by TableId, which is separate from the row's key Id.
 */
#include "masterdata/tables/DropItemTableData.h"

#include <string>

#include "engine/core/Debug.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

DropItemTableData DropItemTableData::OfTable(const MasterDataHost& host, int32_t tableId) {
    return host.Find<DropItemTableData>([tableId](const DropItemTableData& r) { return r->TableId() == tableId; });
}

bool DropItemTableData::IsStorable(const MasterDataHost& host) const {
    const auto* r = Get();
    // Item 0 needs a row too: without an ItemData row of Id 0 such an entry is a missing row.
    const auto exists = [&host](int32_t item) { return host.Contains<ItemData>(item); };
    // The buffer test comes first, so an empty row goes straight to the errors without any item
    // lookup. A row of Id 0 whose three items exist is refused without a log.
    if (HasBuffer() && exists(r->Item1()) && exists(r->Item2()) && exists(r->Item3())) return r->Id() != 0;
    // All four values are logged whichever check failed, so a message does not by itself prove
    // that its item is missing.
    engine::Debug::LogError("Drop item table not found: " + std::to_string(r->Id()));
    engine::Debug::LogError("Drop item 1 not found: " + std::to_string(r->Item1()));
    engine::Debug::LogError("Drop item 2 not found: " + std::to_string(r->Item2()));
    engine::Debug::LogError("Drop item 3 not found: " + std::to_string(r->Item3()));
    return false;
}

}  // namespace orvane
