#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace orvane {

class CharacterBase;
class PooledEffect;

// The last hit a character took, as damage resolution recorded it.
class CharacterExtraData {
public:
    CharacterExtraData() = default;

    void RecordHit(int32_t damage, int32_t paramB, float rate, float rateB, int32_t paramA, int32_t hitKind,
                   engine::Ref<CharacterBase> attacker, const engine::Vector3& hitPoint) {
        LastDamage = damage;
        LastAttacker = std::move(attacker);
        LastParamA = paramA;
        LastHitKind = hitKind;
        LastParamB = paramB;
        LastRate = rate;
        LastRateB = rateB;
        LastHitPoint = hitPoint;
    }

    int32_t LastDamage = 0;
    engine::Ref<CharacterBase> LastAttacker;
    int32_t LastParamA = 0;
    int32_t LastHitKind = 0;
    int32_t LastParamB = 0;
    float LastRate = 0.0f;
    float LastRateB = 0.0f;
    engine::Vector3 LastHitPoint;
    // Set on an attacker whose hit was parried when that hit asked for no parry notice.
    bool ParryNoticeOff = false;
    // Set on an attacker whose hit a kind-B guard turned back: that hit's second definition flag.
    bool SecondHitFlag = false;
    std::vector<engine::Ref<PooledEffect>> Effects;
};

}  // namespace orvane
