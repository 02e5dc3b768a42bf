#pragma once

#include "states/kinda/specials/ChargedShotState.h"

#include <array>

namespace orvane {

inline constexpr std::array<float, 3> ThreeShotPattern{-3.0f, 0.0f, 3.0f};

// The three-shot charged move of kind 13 (event 28).
class ActionState28_01 : public ChargedShotState<28, ThreeShotPattern> {};

}  // namespace orvane
