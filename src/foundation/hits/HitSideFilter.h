#pragma once

namespace orvane {

class CharacterBase;

// The side filter of hits, on while the attacker's stance mode is set: allies of the player are
// hurt neither by the player's side nor by other allies and do not hurt the player's side; two
// characters off the player's side whose bodies are of one tag group spare each other.
class HitSideFilter {
public:
    // Whether the attacker's hit spares the target.
    static bool Spares(const CharacterBase& attacker, const CharacterBase& target);
};

}  // namespace orvane
