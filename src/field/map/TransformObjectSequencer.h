#pragma once

#include "masterdata/tables/TransformObjectData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <cstdint>

namespace orvane {

// Switches the transform objects of a map between their two appearances (first and second child)
// with a short animated transition, as the master data says. Stateless; make one for each use.
class TransformObjectSequencer {
public:
    // The bool parameter that starts an appearance's transition on its animator.
    static constexpr const char* kAnimatorParameter = "Transform";
    // Scaled time between restarting the transition and releasing the parameter.
    static constexpr int32_t kReleaseDelayMilliseconds = 1000;

    // Plays the best state row of every transform object of the trigger (a map id) at the game
    // state's day and phase, and sets the camera path values the rows carry.
    void ApplyForTrigger(int32_t triggerId);
    // Logs the row and starts its sequence without waiting for it.
    void PlayForRow(const TransformObjectData& row);
    // Shows the object's first child (showFirst) or its second, plays that appearance's transition,
    // then swaps to the other appearance. A missing row or scene object logs an error and changes nothing.
    task::Task<void> PlayAsync(int32_t transformObjectId, bool showFirst, task::CancellationToken cancellation);

    // Nothing when the object has no child at the index.
    static void SetChildActive(const engine::Ref<engine::GameObject>& object, int32_t childIndex, bool active);
    // Restarts the transition of the object's animator; false without an object or animator.
    static bool RestartAnimator(const engine::Ref<engine::GameObject>& object);
    // After the delay of scaled time, releases the parameter; at once without an object or animator.
    static task::Task<void> ReleaseParameterAsync(engine::Ref<engine::GameObject> object, int32_t delayMilliseconds,
                                                  task::CancellationToken cancellation);
    // Sets the x coordinate of a camera path point; nothing while the scene has no camera service.
    static void SetCameraValue(int32_t pointIndex, float x);
};

}  // namespace orvane
