#pragma once

#include "states/kinda/specials/ChargedShotState.h"

#include <array>

namespace orvane {

inline constexpr std::array<float, 2> TwoShotPattern{-2.0f, 2.0f};

// The two-shot charged move of kind 13 (event 27).
class ActionState27_03 : public ChargedShotState<27, TwoShotPattern> {};

}  // namespace orvane
