/*
 * Fills an attack from a hit cue or from bare values. The cue's numbers are copied, so SetParamC
 * changes one attack and not the shared cue.
 */
#include "foundation/hits/AttackSpec.h"

#include "engine/core/Exceptions.h"

namespace orvane {

AttackSpec::AttackSpec(std::shared_ptr<HitDefinition> cue, int32_t kind, int32_t power, float rate,
                       engine::Ref<CharacterBase> attacker, std::shared_ptr<EffectList> effects) {
    if (!cue) throw engine::NullReferenceException("AttackSpec: an attack made from a hit cue needs the cue.");
    Power = power;
    Attacker = std::move(attacker);
    ParamA = cue->Int6;
    hitKind_ = cue->KindOverride ? 2 : kind;
    paramB_ = cue->Int5;
    paramC_ = cue->Int14;
    rate_ = rate;
    rateB_ = cue->Value10;
    Effects = std::move(effects);
    // Moved last, because the lines above still read through cue.
    Definition = std::move(cue);
}

std::shared_ptr<AttackSpec> AttackSpec::FromValues(int32_t power, int32_t paramB, float rateB, int32_t paramA,
                                                   int32_t hitKind, engine::Ref<CharacterBase> attacker) {
    // The default constructor is private, which std::make_shared could not call. Definition stays
    // null, and rate_ and paramC_ stay 0.
    std::shared_ptr<AttackSpec> attack(new AttackSpec());
    attack->Power = power;
    attack->paramB_ = paramB;
    attack->rateB_ = rateB;
    attack->ParamA = paramA;
    attack->hitKind_ = hitKind;
    attack->Attacker = std::move(attacker);
    return attack;
}

}  // namespace orvane
