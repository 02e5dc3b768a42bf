#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/Task.h"

namespace orvane {

// A scene step that waits: WaitAsync completes once Seconds of scaled game time have passed (counted at
// the update timing from the next frame), so a paused game (time scale 0) holds it.
class DelayStep : public engine::MonoBehaviour {
public:
    // Authored with the step; the wait does not use it.
    engine::Ref<engine::GameObject> Reference;
    float Seconds = 1.0f;

    // std::invalid_argument for negative seconds.
    task::Task<void> WaitAsync() const;

    static void DescribeFields(engine::Fields<DelayStep>& f) {
        f("Reference", &DelayStep::Reference)("Seconds", &DelayStep::Seconds);
    }
};

}  // namespace orvane
