/*
 * Picks the target speed from the signs of the input, not its size.
 */
#include "motor/samples/walkers/WalkerMoveTuning.h"

#include "engine/input/Input.h"

namespace orvane {

void WalkerMoveTuning::UpdateTargetSpeed(const engine::Vector2& input) {
    if (input == engine::Vector2::zero()) return;
    if (input.x != 0.0f) CurrentTargetSpeed = StrafeSpeed;
    if (input.y < 0.0f) CurrentTargetSpeed = BackwardSpeed;
    if (input.y > 0.0f) CurrentTargetSpeed = ForwardSpeed;
    if (engine::Input::GetKey(RunKey)) {
        // The base speed was just reassigned, so the multiplier does not compound: forward gives 8
        // * 2 = 16 on every call.
        CurrentTargetSpeed *= RunMultiplier;
        Running = true;
    } else {
        Running = false;
    }
}

}  // namespace orvane
