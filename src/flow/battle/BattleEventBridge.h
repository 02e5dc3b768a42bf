#pragma once

#include "engine/core/MonoBehaviour.h"

#include <cstdint>

namespace orvane {

class IFlowContext;

// Hands the battle requests an event script left to the battle context of its object when the
// event ends.
class BattleEventBridge : public engine::MonoBehaviour {
public:
    IFlowContext* GetContext() const { return context_; }

    void OnEventStarted() {}
    // Takes the event player's pending request; one that was given a value is applied to the
    // context, then the context's phase count becomes that value. Otherwise it is dropped.
    void OnEventFinished();
    bool IsConditionMet() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IFlowContext* context_ = nullptr;
    std::uint64_t startedHandler_ = 0;
    std::uint64_t finishedHandler_ = 0;
};

}  // namespace orvane
