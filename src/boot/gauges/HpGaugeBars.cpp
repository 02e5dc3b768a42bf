/*
 * Works out the motion of a front and a back health bar from an integer range. A caller sets both
 * bar references, calls MoveFront, then hands the returned step to MoveBack in the same frame,
 * which relies on the range and first fill MoveFront has set.
 */
#include "boot/gauges/HpGaugeBars.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IIntRange.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr double kBackBarDelay = 0.2;

}  // namespace

std::shared_ptr<IIntRange> HpGaugeBars::HealthOf(const CharacterBase* character) {
    if (!character || !character->Components || !character->Components->Component) return {};
    return character->Components->Component->Status;
}

float HpGaugeBars::MoveFront(const IIntRange& health) {
    const auto minimum = static_cast<float>(health.Minimum());
    const auto maximum = static_cast<float>(health.Maximum());
    for (ui::Slider* bar : {FrontBar.get(), BackBar.get()}) {
        bar->set_minValue(minimum);
        bar->set_maxValue(maximum);
    }
    // With a maximum of 200 and a frame of 0.02 s the step is 4: a front bar at 150 with health
    // 147 would pass it at 146, so the max below stops it at 147.
    const float step = engine::Time::deltaTime() * FrontBar->maxValue();
    const auto cur = static_cast<float>(health.CurrentValue());
    if (Initialised) {
        const float front = FrontBar->value();
        if (front > cur)
            FrontBar->set_value(std::max(front - step, cur));
        else if (front < cur)
            FrontBar->set_value(std::max(std::min(front + step, cur), FrontBar->minValue()));
    } else {
        FrontBar->set_value(cur);
        BackBar->set_value(cur);
        Initialised = true;
    }
    return step;
}

void HpGaugeBars::MoveBack(const IIntRange& health, int32_t raised, const CharacterBase* character,
                           std::span<const int32_t> hitStates, float step) {
    const auto cur = static_cast<float>(health.CurrentValue());
    const float back = BackBar->value();
    if (back < cur) {
        BackBar->set_value(static_cast<float>(raised));
        return;
    }
    if (back == cur) return;
    const int32_t state = character ? character->CurrentStateId() : -1;
    if (std::find(hitStates.begin(), hitStates.end(), state) != hitStates.end()) {
        // Stamped again on every frame of a hit state, so a reaction last seen at 10.0 s holds the
        // bar until 10.2 s.
        LastHitTime = engine::Time::timeAsDouble();
        return;
    }
    if (engine::Time::timeAsDouble() - LastHitTime < kBackBarDelay) return;
    BackBar->set_value(std::max(back - step, cur));
}

}  // namespace orvane
