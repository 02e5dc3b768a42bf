#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class CharacterComponent;

// What the buff and food handlers reach of the character framework's status components: the weapon
// animator speeds of a body's status set-up, and the player's soul status. The framework sets these
// when the library loads; left unset, the speeds stay as they are and there is no soul status.
struct EffectTargetHooks {
    // The weapon speeds at their base values x scale; nothing for a status without animation.
    using ScaleWeaponSpeedFn = void(CharacterComponent& status, float scale);
    inline static constinit ScaleWeaponSpeedFn* ScaleWeaponSpeed = nullptr;
    // The weapon speeds back at their base values.
    using ResetWeaponSpeedFn = void(CharacterComponent& status);
    inline static constinit ResetWeaponSpeedFn* ResetWeaponSpeed = nullptr;
    // The soul's status component (GlobalGameState::StatusSetup()); none when there is none.
    using SoulStatusFn = engine::Ref<CharacterComponent>();
    inline static constinit SoulStatusFn* SoulStatus = nullptr;
};

}  // namespace orvane
