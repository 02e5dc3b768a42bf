/*
 * Plays a short animation made of a slide and a fade that run side by side in one tween sequence.
 * Prepare sets the hidden starting state, Play moves the placed object into position and builds
 * the sequence, and IsPlaying reads it so that others can wait for the end. Stop and OnDestroy
 * both drop the sequence, but only Stop brings it to its final state.
 */
#include "boot/title/TitleOpeningPanel.h"

#include "presentation/effects/MaterialFlash.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/serialization/Fields.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsTransform.h"

namespace orvane {

void TitleOpeningPanel::SetFlashes(float value, bool applyNow) {
    // One value fills all four channels, so 0 is transparent black, 0.5 a half-transparent grey
    // and 1 opaque white.
    for (const auto& flash : Flashes)
        if (flash) flash->SetColor(engine::Color(value, value, value, value), applyNow);
}

void TitleOpeningPanel::Prepare() {
    if (Placed) {
        Placed->gameObject()->SetActive(true);
        Placed->set_localPosition(engine::Vector3(StartPosition.x, StartPosition.y - 1000.0f, StartDepth));
    }
    SetFlashes(0.0f, true);
}

void TitleOpeningPanel::Play() {
    if (IsPlaying() || !Gate || !Gate->gameObject()->activeSelf()) return;
    // The target is absolute: a mover at z 5 with the default offset of -10 ends at -5. Without a
    // mover the value is unused.
    const float endDepth = (Mover ? Mover->localPosition().z : 0.0f) + MoveOffset;
    if (Placed) Placed->set_localPosition(engine::Vector3(StartPosition.x, StartPosition.y, StartDepth));
    SetFlashes(0.0f, false);
    engine::Ref<TitleOpeningPanel> self(this);
    // The getter returns a constant 0, so each run fades from 0 to 1. With the defaults, a delay
    // of 2 plus a duration of 1 ends together with the 3 second slide.
    auto fade = tween::DOTween::To([] { return 0.0f; },
                                   [self](float v) {
                                       if (self) self->SetFlashes(engine::Mathf::Clamp01(v), false);
                                   },
                                   1.0f, FadeDuration)
                    ->SetDelay(FadeDelay);
    tween_ = tween::DOTween::Sequence();
    if (Mover) tween_->Append(tween::DOLocalMoveZ(Mover.get(), endDepth, MoveDuration)->SetEase(tween::Ease::Linear));
    tween_->Join(fade);
}

void TitleOpeningPanel::Stop() {
    if (!IsPlaying()) return;
    // Completing must come before the kill, as a killed tween can no longer jump to its end
    // values.
    tween_->Complete(false);
    tween_->Kill();
    tween_.reset();
}

void TitleOpeningPanel::OnDestroy() {
    // Killed without completing, so no end values are written to objects during teardown.
    if (tween_) tween_->Kill();
    tween_.reset();
}

void TitleOpeningPanel::DescribeFields(engine::Fields<TitleOpeningPanel>& f) {
    using P = TitleOpeningPanel;
    f("Gate", &P::Gate)("Mover", &P::Mover)("MoveOffset", &P::MoveOffset)("MoveDuration", &P::MoveDuration)(
        "Placed", &P::Placed)("Flashes", &P::Flashes)("FadeDelay", &P::FadeDelay)("FadeDuration", &P::FadeDuration)(
        "StartPosition", &P::StartPosition)("StartDepth", &P::StartDepth);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TitleOpeningPanel, TitleOpeningPanel)
