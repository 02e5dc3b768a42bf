#pragma once

#include <cstdint>

namespace orvane {

class CharacterBase;

// The scene's buff registry as the action states reach it (GlobalGameState::Buffs()): fires a
// character's buff skill, and holds the one cost reduction that a buff switches on for everybody.
class IBuffService {
public:
    virtual ~IBuffService() = default;

    virtual int32_t ReductionPercent() const = 0;
    virtual void SetReductionPercent(int32_t percent) = 0;
    // Starts the buff skill of the character; the int is not read.
    virtual void ActivateBuffSkill(int32_t unused, CharacterBase& character) = 0;
    // While the reduction is active: cost - trunc(percent x 0.01 x cost), the product in single
    // precision; the cost unchanged otherwise.
    virtual int32_t ApplyReduction(int32_t cost) const = 0;
    virtual void SetReductionActive(bool active) = 0;
};

}  // namespace orvane
