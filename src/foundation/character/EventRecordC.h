#pragma once

#include "foundation/character/CopyableRecord.h"

#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace orvane {

// The sound cue of an animation event: a sound to play near the character.
class EventRecordC : public CopyableRecord<EventRecordC> {
public:
    EventRecordC() = default;
    EventRecordC(const engine::Vector3& vectorA, int32_t percent, float scale, std::string reference4, int32_t int5,
                 std::string reference6, int32_t int7) {
        Set(vectorA, percent, scale, std::move(reference4), int5, std::move(reference6), int7);
    }
    EventRecordC(const EventRecordC& other) : CopyableRecord() { CopyFrom(other); }
    EventRecordC& operator=(const EventRecordC& other) {
        CopyFrom(other);
        return *this;
    }

    void Set(const engine::Vector3& vectorA, int32_t percent, float scale, std::string reference4, int32_t int5,
             std::string reference6, int32_t int7) {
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

    // Offset of the sound from the character's position.
    engine::Vector3 VectorA;
    // Volume in percent.
    int32_t Percent = 100;
    // Pitch ratio.
    float Scale = 1.0f;
    // The animator state the cue belongs to.
    std::string Reference4;
    // The hit asset category (HitAssetCategory) of the sound played without a name.
    int32_t Int5 = 0;
    // The sound's name; empty: the hit sound of Int5.
    std::string Reference6;
    // The asset kind of the named sound; 0 counts as 2.
    int32_t Int7 = 0;
};

}  // namespace orvane
