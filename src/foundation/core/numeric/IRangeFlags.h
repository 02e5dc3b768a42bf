#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// The bonus list and the end and depleted tests of a bounded character status value.
class IRangeFlags {
public:
    virtual ~IRangeFlags() = default;

    // The further percent bonuses; callers append entries and change them in place.
    virtual std::vector<int32_t>& Bonuses() = 0;
    // The effective value is at (or below) the minimum.
    virtual bool IsAtMinimum() const = 0;
    // The effective value has reached the top (the cap when one is set, else the maximum).
    virtual bool IsAtTop() const = 0;
    // Set on reaching the minimum, cleared only on reaching the top; true means blocked.
    virtual bool IsDepleted() const = 0;
    // Writes the depleted flag alone (observers of the flag are not told).
    virtual void SetDepleted(bool value) = 0;
};

}  // namespace orvane
