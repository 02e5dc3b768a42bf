#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>

namespace orvane {

class IFlowContext;
class ITimer;

// Runs one battle of the context, entry by entry.
class BattleFlowController : public engine::MonoBehaviour {
public:
    IFlowContext* Context = nullptr;
    rx::Disposable UpdateSubscription;
    // The battle's running-time timer, created by the phase state.
    std::shared_ptr<ITimer> PhaseTimer;
    // Phase entries finished so far: the index of the current entry in the phase table.
    std::int32_t EntryCounter = 0;

    // Keeps the context the battle runs on.
    void Setup(IFlowContext& context);
    // Ends the run: the update subscription goes, the counter is 0 and the phase timer leaves the
    // timer manager (not disposed).
    void Stop();
    void CountPhaseEntry() { ++EntryCounter; }
};

}  // namespace orvane
