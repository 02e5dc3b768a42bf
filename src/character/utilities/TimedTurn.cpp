/*
 * Fixes a target yaw on the first run and eases the transform toward it.
 */
#include "character/utilities/TimedTurn.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace orvane {

void TimedTurn::Run() {
    engine::Transform& turned = *Turned;
    if (!decided_) {
        targetYaw_ = Toward->position().x > turned.position().x ? 90.0f : 270.0f;
        decided_ = true;
    }
    Elapsed += engine::Time::deltaTime();
    const engine::Quaternion target = engine::Quaternion::Euler(0.0f, targetYaw_, 0.0f);
    // Starts from the already turned rotation with a growing factor, so the turn speeds up.
    turned.set_rotation(engine::Quaternion::Slerp(turned.rotation(), target, Elapsed));
}

}  // namespace orvane
