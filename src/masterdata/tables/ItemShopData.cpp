/*
 * Builds one shop's stock list by filtering the host's rows on the shop and then sorting them by
 * item.
 */
#include "masterdata/tables/ItemShopData.h"

#include <algorithm>

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

std::vector<ItemShopData> ItemShopData::Stock(const MasterDataHost& host, int32_t shopId) {
    auto rows = host.FindAll<ItemShopData>([shopId](const ItemShopData& r) { return r->ShopId() == shopId; });
    if (!rows) return {};
    // The sort must be stable: std::sort promises no order among equal ItemIds.
    std::stable_sort(rows->begin(), rows->end(), [](const ItemShopData& a, const ItemShopData& b) { return a->ItemId() < b->ItemId(); });
    return std::move(*rows);
}

}  // namespace orvane
