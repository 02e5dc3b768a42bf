/*
 * Caches the transform in Start, then turns it every frame by an angle proportional to the frame's
 * duration.
 */
#include "foundation/character/ConstantSpinner.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void ConstantSpinner::Start() { CachedTransform = transform(); }

void ConstantSpinner::Update() {
    // At 90 degrees per second, a frame of 0.02 s turns 1.8 degrees.
    CachedTransform->Rotate(engine::Vector3(0.0f, engine::Time::deltaTime() * DegreesPerSecond, 0.0f));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ConstantSpinner, ConstantSpinner)
