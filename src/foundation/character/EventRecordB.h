#pragma once

#include "foundation/character/CopyableRecord.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace orvane {

class EventRecordB : public CopyableRecord<EventRecordB> {
public:
    EventRecordB() = default;
    EventRecordB(const engine::Vector3& vectorA, const engine::Vector3& vectorB, const engine::Vector3& vectorC,
                 engine::Ref<engine::Object> reference4, engine::Ref<engine::Object> reference5, int32_t int6)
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

    engine::Vector3 VectorA;
    engine::Vector3 VectorB;
    engine::Vector3 VectorC;
    engine::Ref<engine::Object> Reference4;
    engine::Ref<engine::Object> Reference5;
    int32_t Int6 = 0;
};

}  // namespace orvane
