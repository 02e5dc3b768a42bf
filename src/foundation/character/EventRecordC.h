#pragma once

#include "foundation/character/CopyableRecord.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace orvane {

class EventRecordC : public CopyableRecord<EventRecordC> {
public:
    EventRecordC() = default;
    EventRecordC(const engine::Vector3& vectorA, int32_t percent, float scale, engine::Ref<engine::Object> reference4,
                 int32_t int5, engine::Ref<engine::Object> reference6, int32_t int7) {
        Set(vectorA, percent, scale, std::move(reference4), int5, std::move(reference6), int7);
    }
    EventRecordC(const EventRecordC& other) : CopyableRecord() { CopyFrom(other); }
    EventRecordC& operator=(const EventRecordC& other) {
        CopyFrom(other);
        return *this;
    }

    void Set(const engine::Vector3& vectorA, int32_t percent, float scale, engine::Ref<engine::Object> reference4,
             int32_t int5, engine::Ref<engine::Object> reference6, int32_t int7) {
        VectorA = vectorA;
        Percent = percent;
        Scale = scale;
        Reference4 = std::move(reference4);
        Int5 = int5;
        Reference6 = std::move(reference6);
        Int7 = int7;
    }

    void CopyFrom(const EventRecordC& other) override {
        Set(other.VectorA, other.Percent, other.Scale, other.Reference4, other.Int5, other.Reference6, other.Int7);
    }

    engine::Vector3 VectorA;
    int32_t Percent = 100;
    float Scale = 1.0f;
    engine::Ref<engine::Object> Reference4;
    int32_t Int5 = 0;
    engine::Ref<engine::Object> Reference6;
    int32_t Int7 = 0;
};

}  // namespace orvane
