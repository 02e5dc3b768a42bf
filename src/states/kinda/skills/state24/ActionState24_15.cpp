/*
 * Feeds the owner's forward direction to the mover as move input before the base entry runs.
 */
#include "states/kinda/skills/state24/ActionState24_15.h"

#include "motor/MoverCore.h"

#include "engine/core/Transform.h"

namespace orvane {

void ActionState24_15::OnEnter() {
    KindACharacter& owner = Owner();
    KindASkillParts::Mover(owner)->SetMoveInput(owner.transform()->forward());
    KindASkillState::OnEnter();
}

}  // namespace orvane
