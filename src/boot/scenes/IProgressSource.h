#pragma once

namespace orvane {

// A share of the loading progress shown while scenes change.
class IProgressSource {
public:
    virtual ~IProgressSource() = default;
    // The source's progress, 0 to 1.
    virtual float Progress() const = 0;
    // Its share of the total; sources of weight 0 or less are refused.
    virtual float Weight() const = 0;
};

}  // namespace orvane
