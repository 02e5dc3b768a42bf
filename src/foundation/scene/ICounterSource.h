#pragma once

#include <cstdint>

namespace orvane {

// The field object registered at GlobalGameState::Counter (SoulSkillFlags): it holds the learned
// soul-skill mask of the scene (taken from the game state when it registers).
class ICounterSource {
public:
  virtual ~ICounterSource() = default;
  virtual std::int32_t LearnedSkillMask() const = 0;
  // Hit resolution's bonus factors: the defence bonus of the player's character against an
  // attacker of the kind, and the player's attack bonus against a receiver of the kind (0: none);
  // SoulSkillFlags answers its tier-one and tier-two values.
  virtual std::int32_t DefenceBonusAgainst(std::int32_t attackerKind) const {
    (void)attackerKind;
    return 0;
  }
  virtual std::int32_t AttackBonusAgainst(std::int32_t receiverKind) const {
    (void)receiverKind;
    return 0;
  }
};

}  // namespace orvane
