/*
 * Keeps three plain values and sends the value constructor, the copy constructor and assignment
 * through Set, so a field added there must also be passed on by CopyFrom.
 */
#pragma once

#include "foundation/character/CopyableRecord.h"

#include <cstdint>

namespace orvane {

// The value cue of an animation event: three values the listening states read.
class EventRecordD : public CopyableRecord<EventRecordD> {
public:
    EventRecordD() = default;
    EventRecordD(int32_t percent, float scale, int32_t int3) { Set(percent, scale, int3); }
    // A virtual call inside a constructor runs this class's own version, so a derived override of
    // CopyFrom would not be reached here.
    EventRecordD(const EventRecordD& other) : CopyableRecord() { CopyFrom(other); }
    EventRecordD& operator=(const EventRecordD& other) {
        CopyFrom(other);
        return *this;
    }

    void Set(int32_t percent, float scale, int32_t int3) {
        Percent = percent;
        Scale = scale;
        Int3 = int3;
    }

    void CopyFrom(const EventRecordD& other) override { Set(other.Percent, other.Scale, other.Int3); }

    int32_t Percent = 100;
    float Scale = 1.0f;
    int32_t Int3 = 0;
};

}  // namespace orvane
