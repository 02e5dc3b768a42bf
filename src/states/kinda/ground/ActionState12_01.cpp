/*
 * Plays the airborne loop and filters commands; the overrides here replace the base class's
 * versions without calling them.
 */
#include "states/kinda/ground/ActionState12_01.h"

#include "character/modules/MoveStateFlagModule.h"
#include "states/kinda/KindAGroundParts.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void ActionState12_01::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&Owner())));
}

void ActionState12_01::OnEnter() {
    Parts::Animation(Owner()).CrossFade(LoopAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
}

void ActionState12_01::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    // The height limit is inclusive: with a minimum of 1.5, a distance of 1.5 drops the attack and
    // 1.6 lets it through.
    if ((command == 17 || command == 20) &&
        (owner.GetGroundDistance() <= Parts::Params(owner).AirCommandMinHeight || Parts::Exhausted(owner)))
        return;
    Send(command);
}

}  // namespace orvane
