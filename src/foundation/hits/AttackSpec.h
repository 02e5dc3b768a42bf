#pragma once

#include "foundation/character/HitDefinition.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

class CharacterBase;
class PooledEffect;

// One attack as it travels from the attacking state or hitbox to the hit side: the attacker, the
// attack value and the hit cue it was made from. The cue views answer 0 (false) without a cue.
class AttackSpec {
public:
    using EffectList = std::vector<engine::Ref<PooledEffect>>;

    // From a hit cue (which must exist): the cue's kind-2 flag makes the kind 2.
    AttackSpec(std::shared_ptr<HitDefinition> cue, int32_t kind, int32_t power, float rate,
               engine::Ref<CharacterBase> attacker, std::shared_ptr<EffectList> effects);
    // A hit without a cue (the environment, behaviour-tree attacks).
    static std::shared_ptr<AttackSpec> FromValues(int32_t power, int32_t paramB, float rateB, int32_t paramA,
                                                  int32_t hitKind, engine::Ref<CharacterBase> attacker);

    int32_t HitKind() const { return hitKind_; }
    int32_t ParamB() const { return paramB_; }
    int32_t ParamC() const { return paramC_; }
    void SetParamC(int32_t value) { paramC_ = value; }
    float Rate() const { return rate_; }
    float RateB() const { return rateB_; }
    // Where the hit landed (written when a target accepts it).
    const engine::Vector3& HitPoint() const { return hitPoint_; }
    void SetHitPoint(const engine::Vector3& value) { hitPoint_ = value; }

    float DefinitionFloat1() const { return Definition ? Definition->Amount : 0.0f; }
    // The hit id the targets' logs judge repeats by.
    int32_t DefinitionInt1() const { return Definition ? Definition->Int7 : 0; }
    bool DefinitionFlag1() const { return Definition && Definition->Flag8; }
    int32_t DefinitionInt2() const { return Definition ? Definition->Int15 : 0; }
    int32_t HitStopFrames() const { return Definition ? Definition->Int17 : 0; }
    int32_t ShakeAmount() const { return Definition ? Definition->Int16 : 0; }
    bool DefinitionFlag2() const { return Definition && Definition->Flag18; }
    bool DefinitionFlag3() const { return Definition && Definition->Flag19; }
    float DefinitionFloat2() const { return Definition ? Definition->Value20 : 0.0f; }
    float DefinitionFloat3() const { return Definition ? Definition->Value21 : 0.0f; }
    bool DefinitionFlag4() const { return Definition && Definition->Flag24; }
    // The cue's re-hit delay, in seconds.
    float DefinitionFloat4() const { return Definition ? Definition->Duration : 0.0f; }
    bool DefinitionFlag5() const { return Definition && Definition->Flag25; }
    bool DefinitionFlag6() const { return Definition && Definition->Flag26; }

    int32_t Power = 0;
    engine::Ref<CharacterBase> Attacker;
    int32_t ParamA = 0;
    // Shared by every attack of one attack module; may be null.
    std::shared_ptr<EffectList> Effects = std::make_shared<EffectList>();
    std::shared_ptr<HitDefinition> Definition;

private:
    AttackSpec() = default;

    int32_t hitKind_ = 0;
    int32_t paramB_ = 0;
    int32_t paramC_ = 0;
    float rate_ = 0.0f;
    float rateB_ = 0.0f;
    engine::Vector3 hitPoint_;
};

}  // namespace orvane
