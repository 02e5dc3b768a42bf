/*
 * Plays the counter attack and leaves most of the work to its modules, which forward commands,
 * apply move input and handle the hit. The state itself starts the animation, passes on one
 * command and watches for the end.
 */
#include "states/kinda/defence/KindAGuardCounterState.h"

#include "character/hits/AttackHitModule.h"
#include "character/modules/CommandForwardModule.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/StateModule984.h"
#include "states/kinda/defence/KindADefenceParts.h"

#include <string>
#include <vector>

namespace orvane {

void KindAGuardCounterState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    const engine::Ref<CharacterBase> self(&owner);
    const engine::Ref<MoverCore> mover = KindADefenceParts::MoverRef(owner);
    // Takes the state machine as well as the mover, so this module can work on the machine beside
    // HandleCommand.
    modules.push_back(std::make_unique<CommandForwardModule>(self, mover, Machine()));
    modules.push_back(std::make_unique<StateModule984>(mover));
    // The attack is tied to an animator state by name, looked up with the animation number as
    // index. Changing Animation therefore moves both the playback and the hit module to the new
    // state.
    modules.push_back(std::make_unique<AttackHitModule>(
        self, static_cast<float>(KindADefenceParts::Params(owner).Level),
        std::vector<std::string>{CharacterAnimation::StateNames()[static_cast<size_t>(Animation)]}));
    modules.push_back(std::make_unique<MoveInputModule>(mover));
}

// A transition time of 0 cuts straight to the counter with no blend.
void KindAGuardCounterState::OnEnter() { KindADefenceParts::CrossFade(Owner(), Animation, 0.0f); }

void KindAGuardCounterState::HandleCommand(int32_t command) {
    if (command == 46) Machine().SendEvent(ToEvent(46));
}

void KindAGuardCounterState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (KindADefenceParts::IsFinished(info, Animation)) Machine().SendEvent(ToEvent(0));
}

}  // namespace orvane
