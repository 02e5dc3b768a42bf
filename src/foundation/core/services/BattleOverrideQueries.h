#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;

// What code below the game flow asks of the battle override flags in the hub's slot
// (GlobalGameState::BattleOverrides). The flow sets the hooks when the library loads; unset, or with
// no flags in the slot, nothing is overridden.
struct BattleOverrideHooks {
    bool (*HidesHealthDisplay)() = nullptr;
    bool (*AnyDefeatEnabled)() = nullptr;
    void (*ApplyDefeat)(bool hitFirst, bool hitSecond, const engine::Ref<CharacterBase>& unit) = nullptr;
};

class BattleOverrideQueries {
public:
    using Hooks = BattleOverrideHooks;

    // The flags hide the player's health display.
    static bool HidesHealthDisplay() { return hooks_.HidesHealthDisplay && hooks_.HidesHealthDisplay(); }
    // A hit of a matching special kind may defeat a unit.
    static bool AnyDefeatEnabled() { return hooks_.AnyDefeatEnabled && hooks_.AnyDefeatEnabled(); }
    // BattleOverrideFlags::ApplyDefeat on the flags in the slot.
    static void ApplyDefeat(bool hitFirst, bool hitSecond, const engine::Ref<CharacterBase>& unit) {
        if (hooks_.ApplyDefeat) hooks_.ApplyDefeat(hitFirst, hitSecond, unit);
    }

    // Returns the hooks set before.
    static Hooks SetHooks(const Hooks& hooks) {
        const Hooks old = hooks_;
        hooks_ = hooks;
        return old;
    }

private:
    static inline constinit Hooks hooks_{};
};

}  // namespace orvane
