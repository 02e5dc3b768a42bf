/*
 * Scales both rates by the elapsed time and translates before rotating, so a self-space move uses
 * the heading from before this frame's turn.
 */
#include "motor/samples/utilities/AutoMover.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void AutoMover::Start() { lastRealTime_ = engine::Time::realtimeSinceStartup(); }

void AutoMover::Update() {
    float dt = engine::Time::deltaTime();
    if (IgnoreTimeScale) {
        const float now = engine::Time::realtimeSinceStartup();
        dt = now - lastRealTime_;
        // Stored each frame so that the next step covers only the time since this one.
        lastRealTime_ = now;
    }
    engine::Transform& self = *transformPtr();
    self.Translate(Translation.Value * dt, Translation.Space);
    self.Rotate(Rotation.Value * dt, Rotation.Space);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AutoMover, AutoMover)
