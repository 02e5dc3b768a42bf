#pragma once

#include "masterdata/tables/FoodData.h"

#include <cstdint>
#include <vector>

namespace orvane {

// The food codex's rows: the foods marked for the codex, by id (equal ids keep the table order).
class FoodCodexModel {
public:
    static bool IsListedFood(const FoodData& row) { return row->Listed(); }

    FoodCodexModel();

    const std::vector<FoodData>& Rows() const { return rows_; }
    bool HasRow(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(rows_.size()); }
    // Throws std::out_of_range outside the rows.
    const FoodData& GetRow(int32_t index) const { return rows_.at(static_cast<size_t>(index)); }

private:
    std::vector<FoodData> rows_;
};

}  // namespace orvane
