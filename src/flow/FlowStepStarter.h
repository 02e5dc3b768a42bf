#pragma once

#include "flow/IFlowMachine.h"

#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"

#include <cstdint>
#include <memory>

namespace orvane {

// Begins the flow machine it holds (a flow-step owner) on request and passes the machine's
// triggers on.
class FlowStepStarter {
public:
    static constexpr const char* NoMachineLog = "FlowStepStarter: no flow machine to begin";

    engine::Ref<IFlowMachine> Machine;
    // The triggers of the machine begun, while the subscription Begin returned lives.
    rx::Observable<rx::Unit> Triggered() const { return triggered_->AsObservable(); }

    // Resets the machine, sets it up with the two values, starts it and answers the subscription of
    // its trigger stream (for a flow-step owner: its per-frame update); without a machine an error
    // log and an empty subscription.
    rx::Disposable Begin(int32_t kind, int32_t variant);

private:
    // Shared with the subscriptions, which may outlive the starter.
    std::shared_ptr<rx::Subject<rx::Unit>> triggered_ = std::make_shared<rx::Subject<rx::Unit>>();
};

}  // namespace orvane
