#pragma once

#include "foundation/scene/ICounterSource.h"

#include "engine/core/MonoBehaviour.h"

#include <cstdint>

namespace orvane {

// The soul skills the player has unlocked, one bit each (a skill's bit is also the id of its
// SoulSkill row), and what an unlocked skill is worth. When it wakes it takes the game state's saved
// bits and registers at GlobalGameState::Counter, through which the save export reads the live bits;
// it never writes the game state's copy back.
class SoulSkillFlags : public engine::MonoBehaviour, public ICounterSource {
public:
    int32_t Bits = 0;

    std::int32_t LearnedSkillMask() const override { return Bits; }
    // ORs the mask in when it is not all set already; answers the part of it that was set before.
    int32_t TestAndSet(int32_t mask);
    void Clear(int32_t mask) { Bits &= ~mask; }
    // Field 3 of the SoulSkill row whose id is the bit, while every bit of it is set; 0 otherwise, and
    // 0 for a set bit without a row.
    int32_t GetValue(int32_t bit) const;
    // The value of the kind's bit in the first or second tier (SoulSkill::FirstFamilyKind,
    // SecondFamilyKind); 0 for a kind without one (6, 7, 8, anything outside 1..21), no row read.
    int32_t GetTierOneValue(int32_t kind) const;
    int32_t GetTierTwoValue(int32_t kind) const;

    // Hit resolution's bonuses: the tier-one value against the attacker's kind, the tier-two value
    // against the receiver's kind.
    std::int32_t DefenceBonusAgainst(std::int32_t attackerKind) const override { return GetTierOneValue(attackerKind); }
    std::int32_t AttackBonusAgainst(std::int32_t receiverKind) const override { return GetTierTwoValue(receiverKind); }

protected:
    void Awake() override;
};

}  // namespace orvane
