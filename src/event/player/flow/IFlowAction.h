#pragma once

namespace orvane {

class IBattleHub;

// One request a script leaves for the game flow, applied once the event is over.
class IFlowAction {
public:
    virtual ~IFlowAction() = default;

    virtual bool IsValid() const { return true; }
    virtual void Apply(IBattleHub& context) const = 0;
};

}  // namespace orvane
