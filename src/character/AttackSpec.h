#pragma once

#include "foundation/character/HitDefinition.h"

#include "engine/core/Ref.h"

#include <memory>

namespace orvane {

class CharacterBase;

// The attack a hitbox carries: the attacking character and its hit definition.
class AttackSpec {
public:
    AttackSpec() = default;
    AttackSpec(engine::Ref<CharacterBase> attacker, std::shared_ptr<HitDefinition> definition)
        : Attacker(std::move(attacker)), Definition(std::move(definition)) {}

    float Amount() const { return Definition ? Definition->Amount : 0.0f; }
    // Seconds; 0 without a definition.
    float Duration() const { return Definition ? Definition->Duration : 0.0f; }

    engine::Ref<CharacterBase> Attacker;
    std::shared_ptr<HitDefinition> Definition;
};

}  // namespace orvane
