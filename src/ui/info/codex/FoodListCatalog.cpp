/*
 * Gathers the recipes and foods from the master data once; a table that is absent leaves its list
 * empty.
 */
#include "ui/info/codex/FoodListCatalog.h"

#include "masterdata/framework/MasterDataHost.h"

#include <algorithm>

namespace orvane {

FoodListCatalog::FoodListCatalog() {
    const auto host = MasterDataHost::Instance();
    if (const auto recipes = host->GetAll<Combination>()) recipes_ = Combination::Listed(*recipes);
    if (const auto foods = host->GetAll<FoodData>()) foods_.assign(foods->begin(), foods->end());
    // The sort is stable, so foods with equal ids keep their table order.
    std::stable_sort(foods_.begin(), foods_.end(), [](const FoodData& a, const FoodData& b) { return a->Id() < b->Id(); });
}

}  // namespace orvane
