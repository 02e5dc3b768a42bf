/*
 * Runs the prompt window frame by frame. Show records the target and starts the gauge tween; from
 * then on LateUpdate follows the target, applies the slow motion again and tests whether the
 * window should close. windowOpen_ remembers that the slow motion is in force, and closing, losing
 * the target or being disabled all end it through EndWindow.
 */
#include "presentation/popups/PromptMarker.h"

#include "foundation/core/services/GlobalGameState.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/hud/HudPlacement.h"
#include "presentation/popups/PlayerAnchor.h"
#include "presentation/time/TimerManager.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/core/TypeRegistry.h"
#include "tween/DOTween.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_TYPE_NAMED(orvane::PromptMarker, PromptMarker)

namespace orvane {

void PromptMarker::Show(const engine::Ref<CharacterBase>& character) {
    if (!character) return;
    if (AssetManager::HasInstance())
        if (const AssetManager::SoundRef sound = AssetManager::Instance()->GetAssetSlot73())
            sound->Play(character->transformPtr());
    // Follow moves the marker by the change in height since this position, so the marker must
    // already be placed when Show is called.
    LastLocalPosition = transform()->localPosition();
    if (Gauge) Gauge->set_fillAmount(1.0f);
    Target = character;
    if (EffectPool::HasInstance())
        Effect = EffectPool::Instance()->SpawnDefault(EffectPool::EffectNameForCharacter(character),
                                                      engine::Vector3::zero(), engine::Vector3::zero(),
                                                      character->gameObject(), true);
    if (TagIndicator) TagIndicator->SetActive(character->gameObject()->CompareTag(CharacterBase::kPlayerSideTag));
    if (Gauge) {
        ui::Image* gauge = Gauge.get();
        auto fill = tween::DOTween::To([gauge] { return gauge->fillAmount(); },
                                       [gauge](float v) { gauge->set_fillAmount(v); }, 0.0f, GaugeSeconds);
        fill->SetTarget(gauge);
        // Both lambdas hold a raw pointer to the image, so the tween is bound to that image and
        // must not outlive it.
        fill->WatchObject(gauge);
    }
}

void PromptMarker::LateUpdate() {
    if (!Target) {
        // The character was destroyed while the window was open. Its flag can no longer be
        // cleared, but the speeds still have to be restored; windowOpen_ keeps this from repeating
        // every frame.
        if (windowOpen_) EndWindow();
        return;
    }
    if (MarkerAnimator) {
        const engine::AnimatorStateInfo state = MarkerAnimator->GetCurrentAnimatorStateInfo(0);
        // During the closing animation the method returns before ApplySlowMotion, otherwise the
        // speeds that EndWindow restored would be lowered again. A normalizedTime of 1 marks the
        // end of the animation's first pass.
        if (state.IsName(ClosedStateName)) {
            if (state.normalizedTime() >= 1.0f) engine::Object::Destroy(gameObject());
            return;
        }
    }
    Target->SetFlag26(true);
    Follow();
    ApplySlowMotion();
    windowOpen_ = true;
    const std::int32_t kind = Target->CurrentStateId();
    const bool promptState = std::find(PromptStateKinds.begin(), PromptStateKinds.end(), kind) != PromptStateKinds.end();
    // The window stays open only while both conditions hold. Without a gauge GaugeFill gives 0, so
    // such a marker starts closing in its first LateUpdate with a target.
    if (GaugeFill() > 0.0f && promptState) return;
    if (MarkerAnimator) MarkerAnimator->Play(ClosingStateName);
    else engine::Object::Destroy(gameObject());  // nothing to play: closed at once
    EndWindow();
}

void PromptMarker::OnDisable() {
    // After a normal close windowOpen_ is already false, so only the effect is left to switch off
    // here.
    if (Effect) Effect->Deactivate();
    Effect = {};
    if (windowOpen_) EndWindow();
}

std::optional<engine::Vector2> PromptMarker::GetTargetLocalPoint() const {
    if (!Target) return std::nullopt;
    return HudPlacement::ToLocalPoint(PlayerAnchor::AboveHead(Target->transform()->position()), Area.get());
}

void PromptMarker::Follow() {
    const std::optional<engine::Vector2> point = GetTargetLocalPoint();
    if (!point) return;
    const float previousY = LastLocalPosition.y;
    if (point->y != previousY || std::isnan(point->y)) LastLocalPosition = engine::Vector3(point->x, point->y, 0.0f);
    const engine::Vector3 current = transform()->localPosition();
    // x is taken straight from the point, while y moves by the change since the last point, which
    // keeps any height offset the marker has. With a last y of 100, a new y of 104 and the marker
    // at 130, it goes to 134.
    transform()->set_localPosition(engine::Vector3(point->x, current.y + (point->y - previousY), 0.0f));
}

void PromptMarker::ApplySlowMotion() {
    GlobalGameState::GetWorldPause();
    const std::shared_ptr<WorldPauseController> world = GlobalGameState::WorldPause();
    world->SetSpeed(PromptSpeed);
    world->SetCharacterSpeed(PromptSpeed);
    if (EffectPool::HasInstance()) EffectPool::Instance()->SetSpeedForPlaying(PromptSpeed);
}

void PromptMarker::RestoreSpeed() {
    if (const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers()) timers->SetTimeScaleAll(1.0f);
    if (const std::shared_ptr<WorldPauseController> world = GlobalGameState::WorldPause()) world->RestoreCharacterSpeed();
    if (EffectPool::HasInstance()) EffectPool::Instance()->RestoreSpeeds();
}

void PromptMarker::EndWindow() {
    if (Target) Target->SetFlag26(false);
    RestoreSpeed();
    windowOpen_ = false;
}

}  // namespace orvane
