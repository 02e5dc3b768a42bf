/*
 * Compares the stamina ratio with the value the main slider shows and moves the bars without
 * tweens. The slider itself serves as the memory of the last value, so Start's range of 0 to 1 has
 * to be set first.
 */
#include "ui/hud/gauges/SecondaryStatusGauge.h"

#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "ui/hud/gauges/StatusGaugeTweens.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void SecondaryStatusGauge::Start() {
    StatusGaugeTweens::SetUnitRange(mainSlider);
    StatusGaugeTweens::SetUnitRange(trailSlider);
}

void SecondaryStatusGauge::Tick() {
    if (!CharacterStatusRegistry::HasInstance()) return;
    const engine::Ref<CharacterComponent> comp = CharacterStatusRegistry::Instance()->ActiveBodyComponent;
    if (!comp || !comp->Stamina) return;
    const float v = comp->Stamina->Ratio();
    if (mainSlider) {
        const float shown = mainSlider->value();
        // From 0.4 to 0.6 both bars go to 0.6. A fall to 0.3 moves only the main bar, and a rise
        // to 0.5 then puts both at 0.5.
        if (shown < v) {
            mainSlider->set_value(v);
            if (trailSlider) trailSlider->set_value(v);
        } else if (shown > v) {
            mainSlider->set_value(v);
        }
    }
    if (indicator) indicator->SetActive(v > 0.0f);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SecondaryStatusGauge, SecondaryStatusGauge)
