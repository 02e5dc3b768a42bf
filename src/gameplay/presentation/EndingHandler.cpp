/*
 * Waits for the event playback to finish with nothing playable left in its queue, then shuts down
 * the running services, checks achievements and switches the scene. The animator helpers are
 * separate from that path and are started by their callers.
 */
#include "gameplay/presentation/EndingHandler.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SceneRoot.h"
#include "foundation/hooks/EventPlayback.h"
#include "boot/scenes/SwitchNameKeys.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "presentation/sound/SoundHelper.h"
#include "save/AchievementService.h"

#include "engine/core/TypeRegistry.h"
#include "sound/SoundManager.h"
#include "task/Waits.h"

#include <string>

namespace orvane {

void EndingHandler::Start() {
    engine::Ref<EndingHandler> self(this);
    finished_ = EventPlayback::Finished().Add([self] {
        if (self) self->OnEventFinished();
    });
}

// Clearing the id makes a second call harmless: OnEventFinished unsubscribes, and OnDestroy does
// so again later.
void EndingHandler::Unsubscribe() {
    if (finished_) EventPlayback::Finished().Remove(*finished_);
    finished_.reset();
}

void EndingHandler::OnEventFinished() {
    // With another playable event queued the subscription stays, so the next finish asks again.
    if (EventPlayback::HasPlayer() && EventPlayback::Player()->HasPlayableQueued()) return;
    // Done before the rest, so a further finished event can't run the ending twice.
    Unsubscribe();
    GlobalGameState::StopPlayTimer();
    if (RumbleService* rumble = InputHub::Rumble()) rumble->Stop();
    if (const engine::Ref<sound::SoundManager> manager = sound::SoundManager::Instance())
        SoundHelper::StopAllImmediate(manager);
    const auto achievements = AchievementService::Instance();
    achievements->SetQueueValue(false);
    achievements->CheckFlagAchievements();
    achievements->CheckCount(GameState::LocaleIndex);
    SceneDirector::Instance()->SwitchScene({std::string(EndSceneName), SceneRoot::CreateParameter(),
                                            SwitchNameKeys::ProgressTextView(),
                                            SwitchNameKeys::CaptureFadeOut(),
                                            SwitchNameKeys::CaptureFadeIn()});
}

task::Task<void> EndingHandler::PlayOnceAsync(engine::Ref<engine::Animator> animator,
                                              task::CancellationToken cancellation) {
    if (!animator) co_return;
    animator->set_enabled(true);
    // The frame lets the newly enabled animator update before its state is read. It may be
    // destroyed meanwhile, so it is checked again afterwards.
    co_await task::Yield();
    if (!animator) co_return;
    if (cancellation.IsCancellationRequested()) {
        // Replays the current state of layer 0 from normalized time 1, which is its end.
        animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash(), 0, 1.0f);
    } else {
        // A destroyed animator also ends the wait. A looping state counts as played after its
        // first pass, because normalized time goes on past 1.
        auto playing = [animator] { return animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime() < 1.0f; };
        task::Task<void> played = task::WaitWhile(playing);
        co_await played;
    }
    if (animator) animator->set_enabled(false);
}

void EndingHandler::StartWait(EndingHandler& component) {
    component.StartCoroutine(CreateWait(engine::Ref<EndingHandler>(&component)));
}

engine::Coroutine EndingHandler::CreateWait(engine::Ref<EndingHandler> component) {
    // The reference is checked on each poll, so the wait ends instead of reading a destroyed
    // component.
    auto playing = [component] { return component && component->IsPlaying(); };
    auto waitPlayed = engine::WaitWhile(playing);
    co_yield std::move(waitPlayed);
}

bool EndingHandler::IsPlaying() const { return Animator->GetCurrentAnimatorStateInfo(0).normalizedTime() < 1.0f; }

void EndingHandler::HideAndDisable() {
    HiddenObject->SetActive(false);
    Animator->set_enabled(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EndingHandler, EndingHandler)
