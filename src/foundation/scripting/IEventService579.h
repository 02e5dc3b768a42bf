#pragma once

#include <cstdint>

namespace orvane {

// The event scripts' service for items and money: give, take, compare held and item effects.
class IEventService579 {
public:
    virtual ~IEventService579() = default;

    virtual void Give(int32_t, int32_t) {}
    virtual void Take(int32_t, int32_t) {}
    virtual bool CompareHeld(int32_t, int32_t, int32_t) { return false; }
    virtual void ApplyFoodEffect(int32_t) {}
    virtual void AddTimedEffectFirst(int32_t) {}
    virtual void AddTimedEffectSecond(int32_t) {}
};

}  // namespace orvane
