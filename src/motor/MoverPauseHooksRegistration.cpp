#include "motor/MoverCore.h"
#include "motor/RigidMoverBody.h"
#include "presentation/time/MoverPauseHooks.h"

namespace orvane {
namespace {

// The world pause slows and freezes the characters' rigid movers through these.
const bool moverPauseHooksRegistered = [] {
    MoverPauseHooks::MotorOf = [](MoverCore& mover) { return mover.Motor().get(); };
    MoverPauseHooks::SetTimeScale = [](RigidMoverBody& motor, float value) { motor.SetTimeScale(value); };
    MoverPauseHooks::SetFrozen = [](RigidMoverBody& motor, bool frozen, bool restoreMomentum) {
        motor.SetFrozen(frozen, restoreMomentum);
    };
    return true;
}();

}  // namespace
}  // namespace orvane
