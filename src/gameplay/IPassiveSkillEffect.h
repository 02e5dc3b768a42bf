#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class CharacterBase;

// A passive skill's effect on the character that carries it.
class IPassiveSkillEffect {
public:
    virtual ~IPassiveSkillEffect() = default;

    // Attaches the effect to its owner: reads its row and registers its bonus entries.
    virtual void Init(const engine::Ref<CharacterBase>& owner) = 0;
    // Applies the effect's standing part (refresh).
    virtual void Activate() = 0;
};

}  // namespace orvane
