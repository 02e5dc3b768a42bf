/*
 * Health is compared with both thresholds every frame, but a tween starts only when a layer's
 * shown flag flips, so a running fade is not restarted each frame. Parking resets both flags, so
 * health that is still low afterwards fades the layers in anew.
 */
#include "character/presentation/status/LowHealthOverlay.h"

#include "character/presentation/status/ActiveBodyStatus.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/character/CharacterComponent.h"

#include "engine/core/TypeRegistry.h"
#include "tween/ShortcutsGraphic.h"

namespace orvane {

namespace {

bool Differs(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // The squared distance covers all four channels; colours less than about 0.00001 apart count
    // as equal.
    return dr * dr + dg * dg + db * db + da * da >= 1e-10f;
}

}  // namespace

void LowHealthOverlay::Update() {
    if (!ActiveBodyStatus::Component() || EventPlayback::IsPlaying()) {
        Park();
        return;
    }
    // Cleared before health is read, so the next Park checks the graphics again even if this read
    // fails.
    parked_ = false;
    float maximum = 0.0f, current = 0.0f;
    if (!ReadHealth(maximum, current)) return;

    const bool first = current <= maximum * Thresholds[0];
    if (first && !firstShown_) {
        FadeIn(*FirstGraphic);
        firstShown_ = true;
    } else if (!first && firstShown_) {
        FadeOut(*FirstGraphic);
        firstShown_ = false;
    }
    // The second layer fades out only once the first flag is down. With thresholds 0.3 and 0.15, a
    // rise from 10% to 20% keeps both layers; a rise to 40% clears the first flag above and then
    // fades both in the same frame.
    const bool second = current <= maximum * Thresholds[1];
    if (second && !secondShown_) {
        FadeIn(*SecondGraphic);
        secondShown_ = true;
    } else if (!second && secondShown_ && !firstShown_) {
        FadeOut(*SecondGraphic);
        secondShown_ = false;
    }
}

bool LowHealthOverlay::ReadHealth(float& maximum, float& current) {
    const engine::Ref<CharacterComponent> component = ActiveBodyStatus::Component();
    // A body without a life status has nothing to show.
    if (!component || !component->Status) return false;
    maximum = static_cast<float>(component->Status->Maximum());
    current = static_cast<float>(component->Status->CurrentValue());
    return true;
}

void LowHealthOverlay::Park() {
    if (!parked_) {
        for (const engine::Ref<ui::Graphic>& graphic : {FirstGraphic, SecondGraphic})
            if (graphic && Differs(graphic->color(), RestoreColor)) FadeOut(*graphic);
    }
    parked_ = true;
    firstShown_ = false;
    secondShown_ = false;
}

void LowHealthOverlay::FadeIn(ui::Graphic& graphic) {
    // Only alpha is raised; the graphic keeps its current red, green and blue.
    engine::Color target = graphic.color();
    target.a = 1.0f;
    tween::DOColor(&graphic, target, FadeSeconds);
}

void LowHealthOverlay::FadeOut(ui::Graphic& graphic) { tween::DOColor(&graphic, RestoreColor, FadeSeconds); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::LowHealthOverlay, LowHealthOverlay)
