/*
 * Launches once with the unnormalised offset to the origin, for example (-4, 0, 0) from (4, 0, 0);
 * the flag then sends later frames to the trail branch.
 */
#include "states/kinda/specials/ActionState29_03.h"

#include "motor/RootMotionBridge.h"

namespace orvane {

void ActionState29_03::OnUpdate() {
    KindACharacter& owner = Owner();
    if (launched) {
        SpecialMoves::SpawnTrail(owner, SpecialEffectKey03, 2);
        return;
    }
    SpecialMoves::Mover(owner).SetUseRootMotion(false);
    const engine::Vector3 toOrigin = engine::Vector3::zero() - owner.transform()->position();
    SpecialMoves::FaceTowards(owner, engine::Vector3::zero());
    Launch(toOrigin);
    launched = true;
}

}  // namespace orvane
