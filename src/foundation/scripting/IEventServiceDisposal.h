#pragma once

namespace orvane {

// The disposal the services of the value slot and the primary service slots share: the script
// context disposes them when the player is torn down. A service with nothing to release leaves it.
class IEventServiceDisposal {
public:
    virtual ~IEventServiceDisposal() = default;
    virtual void Dispose() {}
};

}  // namespace orvane
