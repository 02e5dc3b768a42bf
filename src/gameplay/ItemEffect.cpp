/*
 * Gives effect handlers a common way to reach the player and change its life. HealPlayer asks for
 * the body component, which asks for the character, which asks the scene for its player
 * controller; a missing link yields an empty reference, and the heal then does nothing.
 */
#include "gameplay/ItemEffect.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/character/PlayerControllerAccess.h"
#include "foundation/character/PassiveSkillQueries.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/state/GameState.h"

#include <typeinfo>

namespace orvane {

engine::Ref<CharacterBase> ItemEffect::FindPlayerCharacter() {
    const engine::Ref<PlayerController> player = PlayerControllerAccess::InScene();
    // Only the player controller itself counts, not a class derived from it.
    if (!player || !PlayerControllerAccess::IsPlain(*player)) return {};
    return PlayerControllerAccess::ActiveCharacter(*player);
}

engine::Ref<CharacterComponent> ItemEffect::FindPlayerBodyComponent() {
    const engine::Ref<CharacterBase> character = FindPlayerCharacter();
    if (!character || !character->Components) return {};
    return character->Components->Component;
}

void ItemEffect::HealPlayer(int32_t amount) {
    const engine::Ref<CharacterComponent> body = FindPlayerBodyComponent();
    if (!body || !body->Status) return;
    if (body->PassiveSet) amount = PassiveSkillQueries::ModifyByKind5(*body->PassiveSet, amount);
    IIntRange& life = *body->Status;
    life.Add(amount);
    // Uses the life after the addition: 50 of 100 healed by 30 gives 80, hence 0.8. The casts
    // matter, as integer division would give 0.
    if (life.Maximum() != 0)
        GameState::SetStatMultiplier(static_cast<float>(life.CurrentValue()) / static_cast<float>(life.Maximum()));
}

bool ItemEffect::RaiseTo(int32_t& holder, int32_t value) {
    // An equal value counts as no raise: a holder of 5 offered 5 stays and returns false; offered
    // 7 it becomes 7.
    if (holder >= value) return false;
    holder = value;
    return true;
}

}  // namespace orvane
