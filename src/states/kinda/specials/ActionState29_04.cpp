/*
 * Spends the first frame on one trail, then calls Launch on each later frame with a newly chosen
 * direction.
 */
#include "states/kinda/specials/ActionState29_04.h"

#include "foundation/character/CharacterBase.h"
#include "motor/RootMotionBridge.h"

namespace orvane {

void ActionState29_04::OnEnter() {
    // This override goes straight to EnterSpecial, so it clears the flag itself.
    launched = false;
    Owner().SetHighlightProfile5();
    EnterSpecial();
}

void ActionState29_04::OnUpdate() {
    KindACharacter& owner = Owner();
    if (!launched) {
        SpecialMoves::SpawnTrail(owner, SpecialEffectKey04, 2);
        launched = true;
        return;
    }
    SpecialMoves::Mover(owner).SetUseRootMotion(false);
    engine::Vector3 direction = engine::Vector3::zero();
    if (!owner.gameObject()->CompareTag(CharacterBase::kPlayerSideTag)) {
        // The two choices differ in length: the offset is not normalised and grows with the
        // distance, while the forward vector has length 1.
        const engine::Transform& unit = SpecialMoves::PlayerUnitTransform();
        direction = IsPointFromFront(unit) ? unit.position() - owner.transform()->position()
                                           : owner.transform()->forward();
        SpecialMoves::FaceTowards(owner, unit.position());
    }
    Launch(direction);
}

void ActionState29_04::OnExit() {
    Owner().SetHighlightProfile1();
    ExitSpecial();
}

}  // namespace orvane
