#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Slider.h"

#include <array>
#include <cstdint>

namespace orvane {

class CharacterBase;

// A battle unit's value gauge: the main bar follows the value at once, the trail bar waits while
// the unit is being hit and then drains at one full bar per second. Destroyed once the value is
// below 1.
class UnitGauge : public engine::MonoBehaviour {
public:
    // The hit states that hold the trail.
    static constexpr std::array<std::int32_t, 4> HoldStates{42, 43, 47, 48};
    static constexpr double HoldSeconds = 0.2;

    engine::Ref<ui::Slider> mainSlider;
    engine::Ref<ui::Slider> trailSlider;
    engine::Ref<CharacterBase> unit;
    // Engine time of the last frame the unit was in a hold state.
    double lastHitTime = 0.0;

    // Both bars take the unit's range (maximum, value, minimum) and the gauge starts ticking.
    void Bind(const engine::Ref<CharacterBase>& target);
    void Tick();

    static void DescribeFields(engine::Fields<UnitGauge>& f) {
        f("mainSlider", &UnitGauge::mainSlider)("trailSlider", &UnitGauge::trailSlider);
    }
};

}  // namespace orvane
