/*
 * Lays out a gauge and swings its needle from side to side until it is stopped. Setup prepares the
 * masks, the start marker and the colours. Each sweep is one tween whose completion pulses the
 * animators and starts the next, so a single StartSweep keeps the needle moving; Stop ends the
 * chain and returns the needle's local x.
 */
#include "ui/menu/reel/ReelGameGauge.h"

#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/GaugeData.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "tween/ShortcutsTransform.h"

#include <algorithm>
#include <cmath>

namespace orvane {

void ReelGameGauge::Setup() {
    if (stopEffect) stopEffect->set_enabled(false);
    for (const auto& graphic : tintedGraphics) {
        if (!graphic) continue;
        engine::Color color = graphic->color();
        color.a = 1.0f;
        graphic->set_color(color);
    }
    const GaugeData widths =
        MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<GaugeData>(GaugeData::RowId) : GaugeData();
    // The last mask is left as it is; there are bands for the four zones at most.
    const size_t bands = std::min(zoneMasks.empty() ? size_t{0} : zoneMasks.size() - 1,
                                  static_cast<size_t>(GaugeData::ZoneCount));
    // Five masks give four bands and three give two. An empty list is handled separately because
    // size() - 1 would wrap around.
    for (size_t j = 0; j < bands; ++j) {
        const auto& mask = zoneMasks[j];
        if (!mask) continue;
        const float pad = widths.BandInset(static_cast<int32_t>(j), width);
        engine::Vector4 padding = mask->padding();
        padding.x = pad;
        padding.z = pad;
        mask->set_padding(padding);
    }
    if (startMarker) {
        engine::Vector3 position = startMarker->transform()->localPosition();
        // Half the width left of the parent's origin: a width of 300 puts the marker at -150.
        position.x = -width * 0.5f;
        startMarker->transform()->set_localPosition(position);
    }
}

void ReelGameGauge::StartSweep() {
    if (!needle) return;
    engine::Transform* needleTransform = needle->transform().get();
    // A needle right of home goes left; one left of home or exactly on it goes right.
    const float target = needleTransform->localPosition().x > home ? -SweepReach : SweepReach;
    // The time grows with the square root of the distance from home to the target. With home at 0
    // the ratio is 1, giving SweepSecondsScale + SweepSecondsMin.
    const float seconds =
        std::clamp(std::sqrt(std::fabs(target - home) / SweepReach), 0.0f, 1.0f) * SweepSecondsScale + SweepSecondsMin;
    const engine::Ref<ReelGameGauge> self(this);
    tween = tween::DOLocalMoveX(needleTransform, target, seconds)->SetEase(tween::Ease::InOutExpo)->OnComplete([self] {
        if (self) self->OnSweepEnd();
    });
}

void ReelGameGauge::OnSweepEnd() {
    for (size_t i = 0; i < pulseAnimators.size() && i < 3; ++i) {
        const auto& animator = pulseAnimators[i];
        if (!animator) continue;
        animator->Rebind();
        animator->Update(0.0f);
        // The first two animators play the plain pulse and the third the accent; further ones are
        // ignored.
        animator->Play(i < 2 ? PulseStateName : PulseAccentStateName);
    }
    StartSweep();
}

float ReelGameGauge::Stop() {
    if (tween && tween->IsActive()) {
        // Killing without completing leaves the needle where it was caught and does not run
        // OnSweepEnd, so no new sweep starts. The effect is switched on only if a sweep was
        // active.
        tween->Kill(false);
        if (stopEffect) stopEffect->set_enabled(true);
    }
    tween.reset();
    return needle ? needle->transform()->localPosition().x : 0.0f;
}

void ReelGameGauge::OnDestroy() {
    if (tween && tween->IsActive()) tween->Kill(false);
    tween.reset();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ReelGameGauge, ReelGameGauge)
