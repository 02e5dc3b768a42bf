/*
 * Steers by a flat direction of length 1, or zero, so the vector given to Launch does not grow
 * with the distance.
 */
#include "states/kinda/specials/ActionState29_07.h"

#include "character/utilities/CharacterUtil.h"
#include "foundation/state/GameState.h"
#include "motor/RootMotionBridge.h"

namespace orvane {

void ActionState29_07::OnUpdate() {
    KindACharacter& owner = Owner();
    SpecialMoves::Mover(owner).SetUseRootMotion(false);
    const engine::Vector3 p = owner.transform()->position();
    engine::Vector3 direction;
    float targetX = 0.0f;
    if (const engine::Ref<CharacterBase> target = GameState::TargetHolder.Value()) {
        const engine::Vector3 t = target->transform()->position();
        const engine::Vector3 d(t.x - p.x, 0.0f, t.z - p.z);
        const float length = d.magnitude();
        // Guards the division when the target stands at the same x and z. An offset of (3, 0, 4)
        // has length 5 and gives (0.6, 0, 0.8).
        direction = length > 1e-5f ? d / length : engine::Vector3::zero();
        targetX = t.x;
    } else {
        const float yaw = owner.transform()->eulerAngles().y;
        direction = engine::Vector3(CharacterUtil::IsFacingNegativeX(yaw) ? -1.0f : 1.0f, 0.0f, 0.0f);
        // One unit ahead in x, because FaceTowards ignores an equal x: from 2, facing negative x,
        // it aims at 1.
        targetX = p.x + direction.x;
    }
    SpecialMoves::FaceTowards(owner, engine::Vector3(targetX, p.y, p.z));
    Launch(direction);
    if (!launched) {
        launched = true;
        return;
    }
    SpecialMoves::SpawnTrail(owner, SpecialEffectKey07, 2);
}

}  // namespace orvane
