#pragma once

namespace orvane {

// A bounded float value of a character status.
class IFloatRange {
public:
    virtual ~IFloatRange() = default;

    virtual float Ratio() const = 0;
    virtual float Minimum() const = 0;
    virtual float Maximum() const = 0;
    virtual float CurrentValue() const = 0;  // the stored value, without bonuses
    virtual float PercentBonus() const = 0;
    virtual void SetPercentBonus(float value) = 0;
    virtual float Value() const = 0;  // the effective value
    virtual float SetValue(float value) = 0;
    virtual float Add(float delta) = 0;
    virtual void SetMaximum(float value) = 0;
};

}  // namespace orvane
