#pragma once

#include <cstdint>

namespace orvane {

// The meal modifier of one parameter kind: the dish that set it last and its rate.
struct MealModifierSlot {
    int32_t DishId = 0;
    float Rate = 0.0f;
};

}  // namespace orvane
