#pragma once

namespace orvane {

// What DefaultsRecordB forwards its calls to.
class IDefaultsTarget {
public:
    virtual ~IDefaultsTarget() = default;
    // The first forward's first call, with its second and third arguments.
    virtual void ApplyPair(float second, float third) = 0;
    // The first forward's second call, with its first argument.
    virtual void ApplySingle(float first) = 0;
    // The second forward's call, with both its arguments.
    virtual void ApplyOther(float first, float second) = 0;
};

}  // namespace orvane
