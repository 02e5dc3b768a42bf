/*
 * Hands the landing's animation and motor to two modules and itself only decides when to leave.
 * Nonzero move input sends event 1 without waiting for the animation; otherwise the finished
 * animation sends 0.
 */
#include "states/kinda/ground/KindACommonLandState.h"

#include "character/modules/PlayAnimationModule.h"
#include "character/modules/StateModule984.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/skills/KindASkillState.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindACommonLandState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    // OnAnimatorState waits for the animation given to this module; the state itself starts none.
    modules.push_back(std::make_unique<PlayAnimationModule>(KindASkillParts::Animation(owner), LandAnimation));
    modules.push_back(std::make_unique<StateModule984>(engine::Ref<MoverCore>(&Parts::Mover(owner))));
}

void KindACommonLandState::HandleMoveInput(const engine::Vector2& input) {
    if (!Parts::IsZero(input)) Send(1);
}

void KindACommonLandState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (Parts::Finished(info, LandAnimation)) Send(0);
}

}  // namespace orvane
