/*
 * Connects the weapon-speed and soul-status hooks of the gameplay effects to the character classes
 * during static initialisation; both speed hooks do nothing for a status that is no StatusSetup or
 * has no Animation.
 */
#include "character/animation/CharacterAnimation.h"
#include "character/status/StatusSetup.h"
#include "character/status/StatusSetup2.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/effects/EffectTargetHooks.h"

namespace orvane {
namespace {

const bool effectTargetHooksRegistered = [] {
    EffectTargetHooks::ScaleWeaponSpeed = [](CharacterComponent& status, float scale) {
        auto* setup = dynamic_cast<StatusSetup*>(&status);
        if (setup && setup->Animation) setup->Animation->ApplyWeaponParametersScaled(scale);
    };
    EffectTargetHooks::ResetWeaponSpeed = [](CharacterComponent& status) {
        auto* setup = dynamic_cast<StatusSetup*>(&status);
        if (setup && setup->Animation) setup->Animation->ApplyWeaponParameters();
    };
    // Looked up at each call, so the hook follows whichever status GlobalGameState holds at that
    // moment.
    EffectTargetHooks::SoulStatus = [] { return engine::Ref<CharacterComponent>(GlobalGameState::StatusSetup()); };
    return true;
}();

}  // namespace
}  // namespace orvane
