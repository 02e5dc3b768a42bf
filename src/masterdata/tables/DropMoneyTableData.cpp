/*
 * Looks up a money drop row by TableId rather than by its key Id, taking the first match.
 */
#include "masterdata/tables/DropMoneyTableData.h"

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

DropMoneyTableData DropMoneyTableData::OfTable(const MasterDataHost& host, int32_t tableId) {
    return host.Find<DropMoneyTableData>([tableId](const DropMoneyTableData& r) { return r->TableId() == tableId; });
}

}  // namespace orvane
