/*
 * Finds the dish made by two foods eaten in a row, decides whether it displaces the current dish,
 * and orders dishes for display. Of relies on Matches for the unordered comparison, and Listed
 * relies on LowerFood as its sort key.
 */
#include "masterdata/tables/Combination.h"

#include <algorithm>

namespace orvane {

bool Combination::Matches(int32_t foodX, int32_t foodY) const {
    const int32_t a = Get()->FoodA();
    const int32_t b = Get()->FoodB();
    // A dish of foods 3 and 7 matches 7 then 3, but not 3 twice.
    return (a == foodX && b == foodY) || (a == foodY && b == foodX);
}

Combination Combination::Of(std::span<const Combination> dishes, int32_t lastFood, int32_t food) {
    for (const auto& dish : dishes)
        if (dish.Matches(lastFood, food)) return dish;
    return {};
}

bool Combination::Replaces(const Combination& current, bool hasCurrent) const {
    // hasCurrent is tested first, so current is not read when there is no dish. An equal rate
    // replaces too, so the later dish wins a tie.
    return !hasCurrent || Get()->Rate() >= current->Rate();
}

int32_t Combination::LowerFood() const { return std::min(Get()->FoodA(), Get()->FoodB()); }

std::vector<Combination> Combination::Listed(std::span<const Combination> dishes) {
    std::vector<Combination> listed(dishes.begin(), dishes.end());
    // Sorts a copy, leaving the caller's rows alone; the stable sort keeps table order among
    // dishes with the same lower food.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Combination& a, const Combination& b) { return a.LowerFood() < b.LowerFood(); });
    return listed;
}

}  // namespace orvane
