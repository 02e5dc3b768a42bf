/*
 * Plays the item-use animation from entry to its end and starts an effect when the relay tick
 * arrives. The state does not wait for that effect; it is the finished animation that sends event
 * 0.
 */
#include "states/kinda/ground/KindAItemActionState.h"

#include "character/modules/GroundLockModule.h"
#include "foundation/character/AsyncParticleController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"
#include "states/kinda/KindAGroundParts.h"

#include "engine/core/Exceptions.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindAItemActionState::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Parts::Mover(Owner()))));
}

void KindAItemActionState::OnEnter() {
    KindACharacter& owner = Owner();
    // Clears the input that the move state last gave the motor, so the walk does not carry on
    // under the animation.
    Parts::Mover(owner).SetMoveInput(engine::Vector3::zero());
    Parts::Animation(owner).CrossFade(ItemUseAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
}

void KindAItemActionState::OnRelayTick1() {
    const std::shared_ptr<ItemService> items = GlobalGameState::Items();
    // A missing service is an error and throws, while having no ready pickup is allowed: the empty
    // reference just skips the effect.
    if (!items) throw engine::NullReferenceException("There is no item service.");
    if (const engine::Ref<AsyncParticleController> effect = items->FirstReadyPickup()) effect->RunAsync().Forget();
}

void KindAItemActionState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (Parts::Finished(info, ItemUseAnimation)) Send(0);
}

}  // namespace orvane
