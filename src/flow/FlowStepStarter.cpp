/*
 * Drives the held machine through Reset, Setup and Start in that order, then forwards its
 * triggers; the lambda captures the subject rather than this object.
 */
#include "flow/FlowStepStarter.h"

#include "engine/core/Debug.h"

namespace orvane {

rx::Disposable FlowStepStarter::Begin(int32_t kind, int32_t variant) {
    IFlowMachine* machine = Machine.get();
    if (!machine) {
        engine::Debug::LogError(NoMachineLog);
        return rx::Disposable::Empty();
    }
    machine->Reset();
    machine->Setup(kind, variant);
    machine->Start();
    return machine->Trigger().Subscribe([subject = triggered_](const rx::Unit&) { subject->OnNext(); });
}

}  // namespace orvane
