#pragma once

#include "masterdata/tables/Combination.h"
#include "masterdata/tables/FoodData.h"

#include <vector>

namespace orvane {

// The recipe list's read model: every recipe by its smaller food, and every food by id.
class FoodListCatalog {
public:
    FoodListCatalog();

    const std::vector<Combination>& Recipes() const { return recipes_; }
    const std::vector<FoodData>& Foods() const { return foods_; }

private:
    std::vector<Combination> recipes_;
    std::vector<FoodData> foods_;
};

}  // namespace orvane
