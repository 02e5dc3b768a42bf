/*
 * Drives the ending through two separate paths: a task that plays an animator once, and a
 * coroutine that fades an object in. The coroutine raises the showing flag, which is lowered in
 * one of two places: after the fade, or, when there is no object, in the handler for the end of
 * event playback. That handler is registered with this component as its owner, so both its own run
 * and OnDestroy can take it out again.
 */
#include "gameplay/EndingSequence.h"

#include "foundation/hooks/EventPlayback.h"
#include "presentation/effects/AlphaFade.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "task/OperationCanceledException.h"
#include "task/Waits.h"

namespace orvane {

task::Task<void> EndingSequence::AnimatorPlayOnceAsync(task::CancellationToken token) {
    const engine::Ref<engine::Animator> animator = EndingAnimator;
    if (!animator) co_return;
    animator->set_enabled(true);
    try {
        // A cancelled yield throws; the empty catch swallows that so control still reaches the
        // jump to the end and the disabling below, instead of leaving the animator enabled.
        co_await task::Yield(task::PlayerLoopTiming::Update, token);
    } catch (const task::OperationCanceledException&) {
    }
    if (!token.IsCancellationRequested()) {
        // The token is tested inside the polled condition, so cancelling ends the wait normally,
        // without an exception. A destroyed animator ends it too. A normalized time of 0.5 keeps
        // waiting; 1.0, one full pass, stops.
        auto playing = [animator, token] {
            return animator && !token.IsCancellationRequested() &&
                   animator->GetCurrentAnimatorStateInfo(0).normalizedTime() < 1.0f;
        };
        task::Task<void> played = task::WaitWhile(playing);
        co_await played;
    }
    // The animator may have been destroyed during either wait, so the reference is tested again
    // before use.
    if (!animator) co_return;
    if (token.IsCancellationRequested()) {
        // Jump to the end of the current state, applied now so that it holds once disabled.
        animator->Play(0, 0, 1.0f);
        animator->Update(0.0f);
    }
    animator->set_enabled(false);
}

void EndingSequence::StartShowAndFadeIn() {
    showing_ = true;
    StartCoroutine(ShowAndFadeIn());
}

engine::Coroutine EndingSequence::ShowAndFadeIn() {
    showing_ = true;
    const engine::Ref<engine::GameObject> shown = ShownObject;
    if (shown) {
        shown->SetActive(true);
        task::Task<void> fade = AlphaFade::FadeAlphaAsync(engine::Ref<engine::Component>(shown->transformPtr()), 0.0f,
                                                             1.0f, FadeSeconds, true, {});
        // Holds its own copy of the task handle, so the condition can be polled for as long as the
        // coroutine is suspended.
        auto faded = [fade] { return fade.IsCompleted(); };
        auto waitFaded = engine::WaitUntil(faded);
        co_yield std::move(waitFaded);
        showing_ = false;
        co_return;
    }
    // One handler however often this runs; it goes once it has run or with the component.
    if (!waitingForEvent_) {
        waitingForEvent_ = true;
        // The handler tests this reference when it runs, because the component may be gone by
        // then.
        engine::Ref<EndingSequence> self(this);
        EventPlayback::Finished().Add(
            [self] {
                if (self) self->OnFinished();
            },
            this);
    }
}

void EndingSequence::OnFinished() {
    StopWaitingForEvent();
    showing_ = false;
}

void EndingSequence::StopWaitingForEvent() {
    // Lets OnFinished and OnDestroy both call this in either order; only the first call after a
    // registration removes anything. Lowering the flag allows a later ShowAndFadeIn to register
    // again.
    if (!waitingForEvent_) return;
    waitingForEvent_ = false;
    EventPlayback::Finished().RemoveOwner(this);
}

void EndingSequence::Hide() {
    if (ShownObject) ShownObject->SetActive(false);
    if (EndingAnimator) EndingAnimator->set_enabled(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EndingSequence, EndingSequence)
