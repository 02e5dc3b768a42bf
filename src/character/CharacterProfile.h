#pragma once

namespace orvane {

// The two float values of a character's profile that the action states read and change.
struct CharacterProfile {
    // What a defeat of this character is worth against the attacker's switch value.
    float ImpactValue = 0.0f;
    // The character's switch value; a player-side attacker's falls by the impact of each defeat.
    float SwitchValue = 0.0f;
};

}  // namespace orvane
