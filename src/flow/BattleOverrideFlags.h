#pragma once

#include "engine/core/Ref.h"

#include <cstdint>

namespace orvane {

class CharacterBase;

// The four switches a scripted battle entry sets to change how the fight treats defeat. While the
// first or the second is set, a hit of the matching kind defeats a battle unit outright.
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

    // When (hitFirst and First) or (hitSecond and Second): every unit of the current battle's unit
    // list that is unit loses its whole life. Nothing without a battle or for a unit it does not list.
    void ApplyDefeat(bool hitFirst, bool hitSecond, const engine::Ref<CharacterBase>& unit) const;
};

}  // namespace orvane
