/*
 * Builds a machine of fifteen empty steps and drives it from a per-frame observable. The machine
 * has to be built before a start step is chosen, and the start step chosen before the first
 * update; Begin keeps to that order. The updates belong to the subscriptions, so two live ones
 * move the machine twice per frame.
 */
#include "flow/minigame/FlowMachineOwner.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

#include <stdexcept>

namespace orvane {

rx::Disposable FlowMachineOwner::Begin(int32_t kind, int32_t variant) {
    BuildMachine();
    return Restart(kind, variant);
}

rx::Disposable FlowMachineOwner::Restart(int32_t kind, int32_t variant) {
    SetStartStep(kind, variant);
    UpdateMachine();
    // The handler is empty because the update happens inside Trigger's Select, which needs a
    // subscriber to run at all.
    return Trigger().Subscribe([](const rx::Unit&) {});
}

void FlowMachineOwner::BuildMachine() {
    // Replaces an earlier machine along with its position, so a start step can be set again after
    // this.
    Machine = std::make_unique<FlowStepMachine>(this);
    FlowStepMachine& m = *Machine;
    m.AddTransition<FlowStep00, FlowStep01>(FlowEvent::Event00);
    m.AddTransition<FlowStep01, FlowStep02>(FlowEvent::Event02);
    m.AddTransition<FlowStep02, FlowStep03>(FlowEvent::Event03);
    m.AddTransition<FlowStep03, FlowStep04>(FlowEvent::Event04);
    m.AddTransition<FlowStep04, FlowStep05>(FlowEvent::Event05);
    m.AddTransition<FlowStep05, FlowStep06>(FlowEvent::Event06);
    m.AddTransition<FlowStep06, FlowStep07>(FlowEvent::Event07);
    m.AddTransition<FlowStep07, FlowStep08>(FlowEvent::Event08);
    m.AddTransition<FlowStep08, FlowStep09>(FlowEvent::Event09);
    m.AddTransition<FlowStep09, FlowStep10>(FlowEvent::Event10);
    m.AddTransition<FlowStep10, FlowStep11>(FlowEvent::Event11);
    m.AddTransition<FlowStep11, FlowStep12>(FlowEvent::Event12);
    m.AddTransition<FlowStep12, FlowStep13>(FlowEvent::Event13);
    m.AddTransition<FlowStep13, FlowStep14>(FlowEvent::Event14);
    // Closes the chain at step 1, not step 0, so step 0 is left for good once passed. Elsewhere,
    // from step 1 on, the event carries the number of the step it leads to: step 4 goes to step 5
    // on Event05.
    m.AddTransition<FlowStep14, FlowStep01>(FlowEvent::Event01);
}

void FlowMachineOwner::SetStartStep(int32_t kind, int32_t variant) {
    FlowStepMachine& m = CheckedMachine();
    if (kind == 0) {
        m.SetStartState<FlowStep00>();
        return;
    }
    // The variant is checked but does not alter the step: kind 3 starts at step 5 with variant 0
    // or 1, and variant 2 sets nothing.
    if (variant != 0 && variant != 1) return;
    switch (kind) {
        case 1: m.SetStartState<FlowStep01>(); break;
        case 2: m.SetStartState<FlowStep03>(); break;
        case 3: m.SetStartState<FlowStep05>(); break;
        case 4: m.SetStartState<FlowStep07>(); break;
        case 5: m.SetStartState<FlowStep09>(); break;
        case 6: m.SetStartState<FlowStep11>(); break;
        case 7: m.SetStartState<FlowStep13>(); break;
        default: break;
    }
}

void FlowMachineOwner::UpdateMachine() { CheckedMachine().Update(); }

rx::Observable<rx::Unit> FlowMachineOwner::Trigger() {
    engine::Ref<FlowMachineOwner> self(this);
    return rx::UpdateAsObservable(this).Select([self](const rx::Unit& frame) {
        // Tested each frame, since the subscription may still fire when the object or its machine
        // is gone.
        if (self && self->Machine) self->Machine->Update();
        return frame;
    });
}

FlowStepMachine& FlowMachineOwner::CheckedMachine() const {
    if (!Machine) throw std::logic_error("FlowMachineOwner: the machine is not built");
    return *Machine;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FlowMachineOwner, FlowMachineOwner)
