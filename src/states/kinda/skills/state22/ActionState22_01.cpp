/*
 * Replaces the base's modules and handles the effect cues itself: a cue's effect is spawned
 * through KindASkillActs and remembered in activeEffect until OnExit deactivates it.
 */
#include "states/kinda/skills/state22/ActionState22_01.h"

#include "foundation/character/EventRecordB.h"
#include "states/kinda/skills/KindASkillActs.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <memory>

namespace orvane {

void ActionState22_01::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<StateModule984>(KindASkillParts::Mover(owner)));
    modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner), KindASkillParts::Level(owner),
                                                        true, std::vector<std::string>{EntryName()}));
}

void ActionState22_01::OnRelayEvent2(const std::any& payload) {
    // The pointer form of any_cast gives null for another payload type, so a wrong type and an
    // empty record end in the same exception.
    const auto* held = std::any_cast<std::shared_ptr<EventRecordB>>(&payload);
    if (!held || !*held) throw engine::NullReferenceException("ActionState22_01: an effect cue without its record.");
    activeEffect = KindASkillActs::SpawnCueEffect(Owner(), **held);
}

void ActionState22_01::OnExit() {
    KindASkillState::OnExit();
    if (activeEffect) {
        activeEffect->Deactivate();
        // Cleared so that a later run without a cue does not deactivate the same effect again.
        activeEffect = {};
    }
}

}  // namespace orvane
