#pragma once

#include <cstdint>

namespace orvane {

// A bounded integer value of a character status.
class IIntRange {
public:
    virtual ~IIntRange() = default;

    virtual float Ratio() const = 0;
    virtual int32_t Minimum() const = 0;
    virtual int32_t Maximum() const = 0;
    virtual int32_t CurrentValue() const = 0;  // the stored value, without bonuses
    virtual int32_t PercentBonus() const = 0;
    virtual void SetPercentBonus(int32_t value) = 0;
    virtual int32_t Value() const = 0;  // the effective value
    virtual int32_t SetValue(int32_t value) = 0;
    virtual int32_t Add(int32_t delta) = 0;
    virtual void SetMaximum(int32_t value) = 0;
};

}  // namespace orvane
