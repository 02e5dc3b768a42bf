/*
 * Shows a unit's integer range on two sliders by polling it every frame. Bind fills both bars and
 * starts the ticking; each tick updates the main bar, removes the gauge when the value runs out,
 * and otherwise lets the trail bar catch up.
 */
#include "ui/hud/battle/UnitGauge.h"

#include "flow/battle/BattleUnits.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IIntRange.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

#include <algorithm>

namespace orvane {

// Call it once per gauge, since each call adds another per-frame subscription. A unit without a
// range throws before anything is subscribed.
void UnitGauge::Bind(const engine::Ref<CharacterBase>& target) {
    unit = target;
    const std::shared_ptr<IIntRange> range = BattleUnits::Status(target);
    if (!range) throw engine::NullReferenceException("UnitGauge: the unit has no value range");
    for (const engine::Ref<ui::Slider>& slider : {mainSlider, trailSlider}) {
        ui::Slider& s = slider.Checked();
        s.set_maxValue(static_cast<float>(range->Maximum()));
        s.set_value(static_cast<float>(range->CurrentValue()));
        s.set_minValue(static_cast<float>(range->Minimum()));
    }
    const engine::Ref<UnitGauge> self(this);
    rx::UpdateAsObservable(this)
        .Subscribe([self](const rx::Unit&) {
            if (self) self->Tick();
        })
        .AddTo(this);
}

void UnitGauge::Tick() {
    if (!unit || !mainSlider || !trailSlider) return;
    const std::shared_ptr<IIntRange> range = BattleUnits::Status(unit);
    if (!range) return;
    const float current = static_cast<float>(range->CurrentValue());
    if (mainSlider->value() != current) mainSlider->set_value(std::max(current, 0.0f));
    if (range->CurrentValue() < 1) {
        engine::Object::Destroy(gameObject());
        return;
    }
    const float trail = trailSlider->value();
    // A rising value pulls the trail up at once; only a falling one leaves it behind to drain.
    if (trail <= current) {
        if (trail < current) trailSlider->set_value(current);
        return;
    }
    const std::int32_t state = unit->CurrentStateId();
    if (std::find(HoldStates.begin(), HoldStates.end(), state) != HoldStates.end()) {
        // Stamped again on each held frame, so the 0.2 second wait counts from the last of them.
        lastHitTime = engine::Time::timeAsDouble();
        return;
    }
    if (engine::Time::timeAsDouble() - lastHitTime < HoldSeconds) return;
    // With a maximum of 200 and a frame of 0.02 seconds the step is 4. A trail at 103 over a value
    // of 100 would reach 99, so it is held at 100.
    const float step = engine::Time::deltaTime() * mainSlider->maxValue();
    trailSlider->set_value(std::max(trail - step, current));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::UnitGauge, UnitGauge)
