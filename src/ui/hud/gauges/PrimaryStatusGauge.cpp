/*
 * Drives two sliders from the active body's status ratio. Each live tick writes the main bar, then
 * looks for a first run, a character switch or a changed ratio, then for hits, and last decides
 * whether the trailing bar may move. Hits only mark the trail as pending and restart the
 * stopwatch; the final step alone starts the trail's slide. The last values sent to each bar are
 * remembered so that a tween starts on a change and not on every frame.
 */
#include "ui/hud/gauges/PrimaryStatusGauge.h"

#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IIntRange.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "presentation/popups/PlayerAnchor.h"
#include "foundation/time/GameTimer.h"
#include "ui/hud/gauges/StatusGaugeTweens.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {

// The stopwatch's countdown never ends.
constexpr float StopwatchSpan = std::numeric_limits<float>::max();

bool SwitchingScenes() { return SceneDirector::HasInstance() && SceneDirector::Instance()->IsSwitching(); }

}  // namespace

// The ids are not one continuous range: 43 and 47 count, 44 to 46 do not.
bool PrimaryStatusGauge::IsHitState(int stateId) {
    switch (stateId) {
    case 42: case 43: case 47: case 48: case 52: case 53: case 54: return true;
    default: return false;
    }
}

void PrimaryStatusGauge::Start() {
    StatusGaugeTweens::SetUnitRange(mainSlider);
    StatusGaugeTweens::SetUnitRange(trailSlider);
    trailTimer = std::make_shared<GameTimer>();
}

void PrimaryStatusGauge::OnDestroy() {
    if (trailTimer) trailTimer->Dispose();
}

void PrimaryStatusGauge::ResetValues() {
    // No ratio from 0 to 1 equals -1, so the next tick sees a change even if the status stayed the
    // same.
    lastMain = -1.0f;
    lastTrail = -1.0f;
}

float PrimaryStatusGauge::TrailElapsed() const { return trailTimer ? trailTimer->Elapsed() : 0.0f; }

void PrimaryStatusGauge::RestartTrailCount() {
    if (!trailTimer) return;
    // An elapsed time of exactly 0 is taken to mean that the stopwatch has not run yet.
    if (TrailElapsed() == 0.0f) trailTimer->Start(StopwatchSpan);
    else
        trailTimer->Clear();
}

void PrimaryStatusGauge::StartTrailDelay() {
    trailPending = true;
    // Started here too when it has not run yet: a stopwatch that never starts would hold the trail
    // for good.
    RestartTrailCount();
}

void PrimaryStatusGauge::Tick() {
    if (!CharacterStatusRegistry::HasInstance()) return;
    const engine::Ref<CharacterComponent> comp = CharacterStatusRegistry::Instance()->ActiveBodyComponent;
    if (!comp || !comp->Status) return;
    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    if (!quest) return;
    // The quest's notice flag (raised while an event waits for the quest notice) keeps the gauge live
    // through a scene switch.
    if (SwitchingScenes() && !quest->ExtraPendingA()) return;

    // The latch lets a raised flag count as one hit. It opens again only after the flag drops, so
    // a flag held for many frames does not keep restarting the delay.
    if (hitLatched && !comp->Flag1) hitLatched = false;
    const float ratio = comp->Status->Ratio();
    if (mainSlider) mainSlider->set_value(ratio);
    if (indicator) indicator->SetActive(ratio > 0.0f);

    const engine::Ref<PlayerController> player = PlayerAnchor::FindController();
    const engine::Ref<CharacterBase> controlled = player ? player->ControlledCharacter : engine::Ref<CharacterBase>();
    // The first live tick puts both bars on the current ratio, so the trail does not slide in from
    // the slider's initial value.
    if (!initialized) {
        lastMain = lastTrail = ratio;
        if (trailSlider) trailSlider->set_value(ratio);
        initialized = true;
    } else if (trackedCharacter && controlled && trackedCharacter != controlled) {
        // A character switch snaps both bars.
        lastMain = lastTrail = ratio;
        StatusGaugeTweens::Set(mainSlider, ratio);
        StatusGaugeTweens::Set(trailSlider, ratio);
    } else if (ratio != lastMain) {
        lastMain = ratio;
        StatusGaugeTweens::To(mainSlider, ratio, MainTweenSeconds, tween::Ease::OutQuad);
    }
    // The last character is kept while none is controlled, so losing control briefly and regaining
    // the same character is not a switch.
    if (controlled) trackedCharacter = controlled;

    if (controlled) {
        if (ratio > 0.0f) {
            // A component of another type gives null here and simply has no timed effect to
            // report.
            const auto* setup = dynamic_cast<const StatusSetup*>(comp.get());
            const bool timedZero = setup && setup->TimedEffects && setup->TimedEffects->HasSingleKeyZero();
            // A hit state or the timed effect restarts the count on every frame it lasts, which
            // holds the trail in place until it ends.
            if (IsHitState(controlled->CurrentStateId()) || timedZero || (comp->Flag1 && !hitLatched)) {
                hitLatched = true;
                trailPending = true;
                RestartTrailCount();
            }
        } else if (!trailPending) {
            StartTrailDelay();
        }
    }

    // If the trail stands at 0.8 and hits leave the ratio at 0.5, it waits 0.2 s and then slides
    // to 0.5 over another 0.2 s. While the trail's target already equals the ratio, the pending
    // mark stays set.
    if (trailPending && TrailElapsed() >= TrailDelaySeconds && lastTrail != ratio) {
        lastTrail = ratio;
        trailPending = false;
        StatusGaugeTweens::To(trailSlider, ratio, TrailTweenSeconds, tween::Ease::InQuint);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PrimaryStatusGauge, PrimaryStatusGauge)
