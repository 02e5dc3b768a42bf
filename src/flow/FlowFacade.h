#pragma once

#include "flow/IFlowMachine.h"

#include "rx/Disposable.h"
#include "rx/Subject.h"

#include <cstdint>
#include <memory>

namespace orvane {

// Begins its flow machine on request and passes the machine's triggers on.
class FlowFacade {
public:
    static constexpr const char* NoMachineLog = "FlowFacade: no flow machine to begin";

    std::shared_ptr<IFlowMachine> Machine;
    // The triggers of the machine begun, while the subscription Begin returned lives.
    rx::Observable<rx::Unit> Triggered() const { return triggered_->AsObservable(); }

    // Resets the machine, sets it up with the two values, starts it and answers the subscription of
    // its trigger stream; without a machine an error log and an empty subscription.
    rx::Disposable Begin(int32_t first, int32_t second);

private:
    // Shared with the subscriptions, which may outlive the facade.
    std::shared_ptr<rx::Subject<rx::Unit>> triggered_ = std::make_shared<rx::Subject<rx::Unit>>();
};

}  // namespace orvane
