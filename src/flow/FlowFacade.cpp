/*
 * Runs the machine through Reset, Setup and Start, then relays its triggers through a subject the
 * lambda co-owns instead of capturing the facade.
 */
#include "flow/FlowFacade.h"

#include "engine/core/Debug.h"

namespace orvane {

rx::Disposable FlowFacade::Begin(int32_t first, int32_t second) {
    if (!Machine) {
        engine::Debug::LogError(NoMachineLog);
        return rx::Disposable::Empty();
    }
    Machine->Reset();
    Machine->Setup(first, second);
    Machine->Start();
    return Machine->Trigger().Subscribe([subject = triggered_](const rx::Unit&) { subject->OnNext(); });
}

}  // namespace orvane
