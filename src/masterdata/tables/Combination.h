#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/Combination_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A dish (key: Id): two foods eaten one after the other, in either order.
class Combination final : public TableRow<masterdata::Combination, masterdata::CombinationList, int32_t> {
public:
    static constexpr std::string_view TableName = "Combination";
    using TableRow::TableRow;

    // The id of no current dish.
    static constexpr int32_t NoDish = -1;

    // The pair is unordered.
    bool Matches(int32_t foodX, int32_t foodY) const;
    // The dish of two foods eaten in a row: the first matching row in table order, or the empty row.
    static Combination Of(std::span<const Combination> dishes, int32_t lastFood, int32_t food);
    // Whether this dish becomes the current one: there is none, or this rate is at least the current rate.
    bool Replaces(const Combination& current, bool hasCurrent) const;
    // The meal-effect rate the dish gives: Rate x 0.01.
    float MealEffectRate() const { return static_cast<float>(Get()->Rate()) * 0.01f; }
    // The smaller of the two foods (dish lists sort by it).
    int32_t LowerFood() const;

    // The dishes as dish lists show them: ascending by the smaller food.
    static std::vector<Combination> Listed(std::span<const Combination> dishes);
    // The percentage the food information panel shows for a rate.
    static float RatePercent(float rate) { return rate > 1.0f ? (rate - 1.0f) * 100.0f : rate * 100.0f; }
};

using CombinationList = TableList<Combination>;

}  // namespace orvane
