#pragma once

namespace orvane {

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
};

}  // namespace orvane
