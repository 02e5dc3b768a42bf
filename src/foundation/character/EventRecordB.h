#pragma once

#include "foundation/character/CopyableRecord.h"

#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace orvane {

// The effect cue of an animation event: an effect to spawn near the character.
class EventRecordB : public CopyableRecord<EventRecordB> {
public:
    EventRecordB() = default;
    EventRecordB(const engine::Vector3& vectorA, const engine::Vector3& vectorB, const engine::Vector3& vectorC,
                 std::string reference4, std::string reference5, int32_t int6)
        : VectorA(vectorA), VectorB(vectorB), VectorC(vectorC), Reference4(std::move(reference4)),
          Reference5(std::move(reference5)), Int6(int6) {}
    EventRecordB(const EventRecordB& other) : CopyableRecord() { CopyFrom(other); }
    EventRecordB& operator=(const EventRecordB& other) {
        CopyFrom(other);
        return *this;
    }

    void CopyFrom(const EventRecordB& other) override {
        VectorA = other.VectorA;
        VectorB = other.VectorB;
        VectorC = other.VectorC;
        Reference4 = other.Reference4;
        Reference5 = other.Reference5;
        Int6 = other.Int6;
    }

    // Offset, rotation (degrees) and scale of the effect.
    engine::Vector3 VectorA;
    engine::Vector3 VectorB;
    engine::Vector3 VectorC;
    // The effect's name in the effect pool.
    std::string Reference4;
    // The animator state the cue belongs to.
    std::string Reference5;
    // Not 0: the effect is parented to the character, the offset is a local position.
    int32_t Int6 = 0;
};

}  // namespace orvane
