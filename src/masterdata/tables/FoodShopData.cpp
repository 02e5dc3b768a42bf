/*
 * Gathers one shop's stock and sorts it for display, with an absent result becoming an empty list.
 */
#include "masterdata/tables/FoodShopData.h"

#include <algorithm>

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

std::vector<FoodShopData> FoodShopData::Stock(const MasterDataHost& host, int32_t shopId) {
    auto rows = host.FindAll<FoodShopData>([shopId](const FoodShopData& r) { return r->ShopId() == shopId; });
    if (!rows) return {};
    std::stable_sort(rows->begin(), rows->end(), [](const FoodShopData& a, const FoodShopData& b) { return a->FoodId() < b->FoodId(); });
    // The move hands over the sorted vector; returning *rows alone would copy it.
    return std::move(*rows);
}

}  // namespace orvane
