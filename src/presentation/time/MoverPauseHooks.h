#pragma once

namespace orvane {

class MoverCore;
class RigidMoverBody;

// The rigid mover's speed and freeze as the world pause sets them: the motor sets the hooks when the
// library loads. Left unset, the movers are left as they are.
struct MoverPauseHooks {
    // The mover's rigid body, or null.
    using MotorOfFn = RigidMoverBody*(MoverCore& mover);
    inline static constinit MotorOfFn* MotorOf = nullptr;
    using SetTimeScaleFn = void(RigidMoverBody& motor, float value);
    inline static constinit SetTimeScaleFn* SetTimeScale = nullptr;
    using SetFrozenFn = void(RigidMoverBody& motor, bool frozen, bool restoreMomentum);
    inline static constinit SetFrozenFn* SetFrozen = nullptr;
};

}  // namespace orvane
