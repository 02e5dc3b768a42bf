/*
 * Switches root-motion rotation on at entry and off at exit, through a bridge that both hooks look
 * up afresh from the owner's components.
 */
#include "character/modules/RootRotationModule.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "foundation/character/CharacterBase.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/Exceptions.h"

namespace orvane {

RootMotionBridge& RootRotationModule::Bridge() const {
    const auto& parts = owner_->Components;
    // Missing components, an empty motor and a motor of another type all give null here and end in
    // the same exception.
    auto* bridge = parts ? dynamic_cast<RootMotionBridge*>(parts->Motor.get()) : nullptr;
    if (!bridge) throw engine::NullReferenceException("The character's motor is not a root motion bridge.");
    return *bridge;
}

void RootRotationModule::OnEnter() {
    RootMotionBridge& bridge = Bridge();
    bridge.UnlockHorizontalPositionAndYaw();
    bridge.AllowRotation = true;
    bridge.SetUseRootMotionRotation(true);
}

// Writes false to both switches whatever they held before entry.
void RootRotationModule::OnExit() {
    RootMotionBridge& bridge = Bridge();
    bridge.AllowRotation = false;
    bridge.SetUseRootMotionRotation(false);
}

}  // namespace orvane
