#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <optional>
#include <string_view>

namespace orvane {

// Ends the play-through once the final event script has finished (and nothing playable is queued
// behind it): timers, rumble and sounds stop, the ending's achievements are checked and the game
// goes back to a fixed scene. It also carries the small animator helpers of the ending's objects.
class EndingHandler : public engine::MonoBehaviour {
public:
    static constexpr std::string_view EndSceneName = "Title";

    engine::Ref<engine::GameObject> HiddenObject;
    engine::Ref<engine::Animator> Animator;

    void OnEventFinished();

    // Enables the animator and, after one frame, waits until its state has played to the end (on
    // cancellation, jumps it to the end); then disables it. Nothing without an animator.
    static task::Task<void> PlayOnceAsync(engine::Ref<engine::Animator> animator, task::CancellationToken cancellation);
    // Starts the wait coroutine on the component; CreateWait makes it without starting it.
    static void StartWait(EndingHandler& component);
    static engine::Coroutine CreateWait(engine::Ref<EndingHandler> component);
    // The current state of layer 0 has not reached its end.
    bool IsPlaying() const;
    void HideAndDisable();

    static void DescribeFields(engine::Fields<EndingHandler>& f) {
        f("HiddenObject", &EndingHandler::HiddenObject)("Animator", &EndingHandler::Animator);
    }

protected:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();

    std::optional<engine::Event<>::HandlerId> finished_;
};

// The animator helpers go by this name too.
using AnimatorUtility = EndingHandler;

}  // namespace orvane
