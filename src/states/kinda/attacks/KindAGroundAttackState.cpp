/*
 * Runs one ground attack clip with its modules beside it, sends event 0 when the clip finishes,
 * and lets a single command leave earlier.
 */
#include "states/kinda/attacks/KindAGroundAttackState.h"

#include "character/hits/AttackHitModule.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/StateFlagAModule.h"
#include "character/modules/StateModule984.h"
#include "states/kinda/KindAGroundParts.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindAGroundAttackState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    const engine::Ref<MoverCore> mover(&Parts::Mover(owner));
    modules.push_back(std::make_unique<StateModule984>(mover));
    // The level is read when the modules are built and handed over as a plain number.
    modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner),
                                                        static_cast<float>(Parts::Params(owner).Level),
                                                        Parts::AnimationName(AttackAnimation)));
    modules.push_back(std::make_unique<MoveInputModule>(mover));
    modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&owner)));
}

void KindAGroundAttackState::OnEnter() {
    KindACharacter& owner = Owner();
    Parts::Mover(owner).SetMoveInput(engine::Vector3::zero());
    // A transition of 0 switches to the clip at once, with no blend from the previous pose.
    Parts::Animation(owner).CrossFade(AttackAnimation, 0.0f, 0.0f);
}

void KindAGroundAttackState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (Parts::Finished(info, AttackAnimation)) Send(0);
}

// Other commands are dropped, not stored, so a press during the attack sends nothing when it ends.
void KindAGroundAttackState::HandleCommand(int32_t command) {
    if (command == 58) Send(58);
}

}  // namespace orvane
