#pragma once

#include "engine/core/Ref.h"
#include "ui/Slider.h"

#include <cstdint>
#include <span>
#include <memory>

namespace orvane {

class CharacterBase;
class IIntRange;

// The bar motion the health gauges share: a front bar that glides to the current value and a back
// bar that holds during hit reactions and then shrinks at the same rate.
struct HpGaugeBars {
    engine::Ref<ui::Slider> FrontBar;
    engine::Ref<ui::Slider> BackBar;
    bool Initialised = false;
    double LastHitTime = 0.0;

    // The character's health (its character component's status), none without one.
    static std::shared_ptr<IIntRange> HealthOf(const CharacterBase* character);

    // Sets the range of both bars and moves the front bar (both bars on the first call); the step
    // of this frame, one full bar per second.
    float MoveFront(const IIntRange& health);
    // Moves the back bar: up at once to raised (when below the current value), else held while the
    // character is in one of the hit states and for 0.2 s after, then down by step.
    void MoveBack(const IIntRange& health, int32_t raised, const CharacterBase* character,
                  std::span<const int32_t> hitStates, float step);
};

}  // namespace orvane
