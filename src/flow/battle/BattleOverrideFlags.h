#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;

// The four switches a scripted battle entry sets to change how the fight treats defeat. The first
// two make the units ignore ordinary damage and let a hit of the matching special kind defeat a unit;
// the first three also hide the health display. One instance lives in GlobalGameState::BattleOverrides.
class BattleOverrideFlags {
public:
    bool First = false;
    bool Second = false;
    bool Third = false;
    bool Fourth = false;

    // Stores the four values in order; returns the fourth.
    bool Set(bool first, bool second, bool third, bool fourth) {
        First = first;
        Second = second;
        Third = third;
        Fourth = fourth;
        return fourth;
    }
    bool AnyDefeatEnabled() const { return First || Second; }
    bool AnyEnabled() const { return First || Second || Third || Fourth; }
    // Whether the player's health display is hidden: any of the first three.
    bool HidesHealthDisplay() const { return First || Second || Third; }

    // When (hitFirst and First) or (hitSecond and Second): every unit of the current battle's unit
    // list that is unit loses its whole life and ignores damage no more, and the oldest battle
    // notice of the HUD counts a defeat (none without one). Nothing without a battle or for a unit
    // it does not list.
    void ApplyDefeat(bool hitFirst, bool hitSecond, const engine::Ref<CharacterBase>& unit) const;
    // Every unit of the current battle ignores damage exactly while AnyDefeatEnabled.
    void ApplyIgnoreDamage() const;
    // The player's override state follows HidesHealthDisplay; the override part of the HUD's panel
    // host (its second panel instance) is shown only while it is clear.
    void ApplyHudState() const;
    // Clears the four flags, refills the player's HP, clears its override state and closes the
    // oldest battle notice (none without one).
    void Reset();
};

}  // namespace orvane
