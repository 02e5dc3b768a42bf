/*
 * Feeds the walker's speed to the curve bob, lowers the result by the landing dip and writes it to
 * the camera. Start has to capture the resting position first.
 */
#include "motor/samples/walkers/BodyHeadBob.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

using engine::Vector3;

void BodyHeadBob::Start() {
    HeadBob.Setup(*Camera, StrideInterval);
    cameraOrigin_ = Camera->transformPtr()->localPosition();
}

void BodyHeadBob::Update() {
    engine::Transform& view = *Camera->transformPtr();
    const float speed = Walker->Velocity().magnitude();
    const bool grounded = Walker->Grounded();
    Vector3 position;
    if (speed > 0.0f && grounded) {
        // At the default 0.7, a running speed of 8 advances the cycle like 5.6.
        position = HeadBob.DoHeadBob(speed * (Walker->Running() ? RunningStrideLengthen : 1.0f));
        position.y -= JumpBob.Offset();
    } else {
        // Standing or airborne, x and z stay where the bob left them; only the height returns to
        // rest, less the dip.
        position = view.localPosition();
        position.y = cameraOrigin_.y - JumpBob.Offset();
    }
    view.set_localPosition(position);
    // The flag starts false, so a walker already grounded on the first update dips too.
    if (!previouslyGrounded_ && grounded) StartCoroutine(JumpBob.DoBobCycle());
    previouslyGrounded_ = grounded;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BodyHeadBob, BodyHeadBob)
