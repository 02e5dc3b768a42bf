#pragma once

#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// The values of a character's profile that the action states and the hit resolution read and change.
struct CharacterProfile {
    // What a defeat of this character is worth against the attacker's switch value.
    float ImpactValue = 0.0f;
    // The character's switch value; a player-side attacker's falls by the impact of each defeat.
    float SwitchValue = 0.0f;
    // The factor of the damage of a hit from behind (rounded to the nearest integer, halves to even).
    float BackHitFactor = 1.0f;
    // What a hit by this character earns it while the struck character's stance is ready: from its
    // state 17, from its states 20 and 38; and what the struck character itself earns per hit.
    int32_t HitRewardA = 0;
    int32_t HitRewardB = 0;
    int32_t HitReward = 0;
    // Which talk prompt the HUD offers while the player's body touches this character: 1 and 3
    // select one each, other values none.
    int32_t InteractionKind = 0;

    // A body's prefab gives its profile: a body whose switch value stays zero can never be taken.
    static void DescribeFields(engine::Fields<CharacterProfile>& f) {
        f("ImpactValue", &CharacterProfile::ImpactValue)("SwitchValue", &CharacterProfile::SwitchValue)(
            "BackHitFactor", &CharacterProfile::BackHitFactor)("HitRewardA", &CharacterProfile::HitRewardA)(
            "HitRewardB", &CharacterProfile::HitRewardB)("HitReward", &CharacterProfile::HitReward)(
            "InteractionKind", &CharacterProfile::InteractionKind);
    }
};

}  // namespace orvane
