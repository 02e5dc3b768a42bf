#pragma once

#include "foundation/character/CopyableRecord.h"

#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace orvane {

// One hit window of an animation event (a hit cue), referenced by every attack made from it. What
// each field means to the hit detection is listed in docs/characters.md.
class HitDefinition : public CopyableRecord<HitDefinition> {
public:
    HitDefinition() = default;
    HitDefinition(const engine::Vector3& vectorA, const engine::Vector3& vectorC, const engine::Vector3& vectorB,
                  float amount, float value4, int32_t int5, int32_t int6, int32_t int7, bool flag8,
                  std::string reference9, float value10, float duration, bool windowFlag,
                  int32_t int14, int32_t int15, int32_t int16, int32_t int17, bool flag18, bool flag19,
                  float value20, float value21, bool flag22, bool kindOverride, bool flag24, bool flag25,
                  bool flag26);
    HitDefinition(const HitDefinition& other) : CopyableRecord() { CopyFrom(other); }
    HitDefinition& operator=(const HitDefinition& other) {
        CopyFrom(other);
        return *this;
    }

    void CopyFrom(const HitDefinition& other) override;

    engine::Vector3 VectorA;
    engine::Vector3 VectorB;
    float Amount = 0.0f;
    float Value4 = 0.0f;
    int32_t Int5 = 0;
    int32_t Int6 = 0;
    int32_t Int7 = 0;
    bool Flag8 = false;
    // The animator state the cue belongs to.
    std::string Reference9;
    float Value10 = 0.0f;
    engine::Vector3 VectorC;
    // Seconds after which an activated attack collider (or a hitbox) forgets the targets it hit; 0 or
    // less: never.
    float Duration = 0.0f;
    bool WindowFlag = false;
    int32_t Int14 = 0;
    int32_t Int15 = 0;
    int32_t Int16 = 0;
    int32_t Int17 = 0;
    bool Flag18 = false;
    bool Flag19 = false;
    float Value20 = 0.0f;
    float Value21 = 0.0f;
    bool Flag22 = false;
    // An attack built from this definition gets kind 2.
    bool KindOverride = false;
    bool Flag24 = false;
    bool Flag25 = false;
    bool Flag26 = false;
};

}  // namespace orvane
