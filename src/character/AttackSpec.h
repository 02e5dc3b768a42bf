#pragma once

#include "foundation/character/HitDefinition.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace orvane {

class CharacterBase;

// The attack a hitbox carries: the attacking character and its hit definition.
class AttackSpec {
public:
    AttackSpec() = default;
    AttackSpec(engine::Ref<CharacterBase> attacker, std::shared_ptr<HitDefinition> definition)
        : Attacker(std::move(attacker)), Definition(std::move(definition)), paramC_(Definition ? Definition->Int14 : 0) {}

    float Amount() const { return Definition ? Definition->Amount : 0.0f; }
    // Seconds; 0 without a definition.
    float Duration() const { return Definition ? Definition->Duration : 0.0f; }

    // The hit feedback of the hit character: world hit stop, camera shake, and the amounts and
    // switches of its two effect operations. Each view answers 0 or false without a definition.
    int32_t HitStopFrames() const { return Definition ? Definition->Int17 : 0; }
    int32_t ShakeAmount() const { return Definition ? Definition->Int16 : 0; }
    bool DefinitionFlag2() const { return Definition && Definition->Flag18; }
    bool DefinitionFlag3() const { return Definition && Definition->Flag19; }
    float DefinitionFloat2() const { return Definition ? Definition->Value20 : 0.0f; }
    float DefinitionFloat3() const { return Definition ? Definition->Value21 : 0.0f; }
    int32_t DefinitionInt2() const { return Definition ? Definition->Int15 : 0; }
    // Copied from the definition when the record is made; changed by the hit side.
    int32_t ParamC() const { return paramC_; }
    void SetParamC(int32_t value) { paramC_ = value; }

    engine::Ref<CharacterBase> Attacker;
    std::shared_ptr<HitDefinition> Definition;

private:
    int32_t paramC_ = 0;
};

}  // namespace orvane
