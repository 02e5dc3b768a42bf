#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"


namespace orvane {

// The ending scene's sequence: its animator played once, and its object shown with a fade-in.
class EndingSequence : public engine::MonoBehaviour {
public:
    static constexpr float FadeSeconds = 1.0f;

    engine::Ref<engine::GameObject> ShownObject;
    engine::Ref<engine::Animator> EndingAnimator;

    // Enables the animator, waits a frame and then until its state has played to the end, and
    // disables it. Cancelled at any point, the state jumps to its end first. At once without an
    // animator.
    task::Task<void> AnimatorPlayOnceAsync(task::CancellationToken token);

    // Starts ShowAndFadeIn; the sequence reports showing until it has finished.
    void StartShowAndFadeIn();
    // Activates the object and fades its renderers (children included) from 0 to 1 over 1 s.
    // Without an object it ends at once and finishes when the next event script ends.
    engine::Coroutine ShowAndFadeIn();
    bool IsShowing() const { return showing_; }
    // Deactivates the object and disables the animator.
    void Hide();

    void OnDestroy() override { StopWaitingForEvent(); }

    static void DescribeFields(engine::Fields<EndingSequence>& f) {
        f("ShownObject", &EndingSequence::ShownObject)("Animator", &EndingSequence::EndingAnimator);
    }

private:
    // The finishing handler: the sequence no longer shows.
    void OnFinished();
    void StopWaitingForEvent();

    bool showing_ = false;
    bool waitingForEvent_ = false;
};

}  // namespace orvane
