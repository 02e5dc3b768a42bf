/*
 * Wires the states into a ring, C to B on Advance, B to A on BuyRequested and A back to C on
 * Confirmed, then starts it in C.
 */
#include "ui/menu/shop/TickedStateRunner.h"

namespace orvane {

void TickedStateRunner::Setup(int32_t kind, int32_t id) {
    using Base = StateMachineRunner<TickedStateRunner, RunnerEvent>;
    Base::Setup<RunnerStateEnd<TickedStateRunner>>(kind, id);
    Machine& machine = *GetMachine();
    machine.AddTransition<RunnerStateB<TickedStateRunner>, RunnerStateA<TickedStateRunner>>(RunnerEvent::BuyRequested);
    machine.AddTransition<RunnerStateC<TickedStateRunner>, RunnerStateB<TickedStateRunner>>(RunnerEvent::Advance);
    machine.AddTransition<RunnerStateA<TickedStateRunner>, RunnerStateC<TickedStateRunner>>(RunnerEvent::Confirmed);
    // Comes last, so the whole ring is in place before the run begins.
    Run<RunnerStateC<TickedStateRunner>>();
}

}  // namespace orvane
