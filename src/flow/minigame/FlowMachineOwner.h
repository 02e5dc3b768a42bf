#pragma once

#include "character/machine/CharacterStateMachine.h"
#include "flow/IFlowMachine.h"

#include "engine/core/MonoBehaviour.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>

namespace orvane {

class FlowMachineOwner;

enum class FlowEvent : int32_t {
    Event00 = 0, Event01, Event02, Event03, Event04, Event05, Event06, Event07,
    Event08, Event09, Event10, Event11, Event12, Event13, Event14,
};

using FlowStepMachine = CharacterStateMachine<FlowMachineOwner, FlowEvent>;

// The steps of the sequence hold no behaviour: only the position matters.
#define ORVANE_FLOW_STEP(Name) \
    class Name : public FlowStepMachine::State { \
    public: \
        Name() = default; \
        void Enter() override {} \
        void Update() override {} \
        void Exit() override {} \
    };
ORVANE_FLOW_STEP(FlowStep00)
ORVANE_FLOW_STEP(FlowStep01)
ORVANE_FLOW_STEP(FlowStep02)
ORVANE_FLOW_STEP(FlowStep03)
ORVANE_FLOW_STEP(FlowStep04)
ORVANE_FLOW_STEP(FlowStep05)
ORVANE_FLOW_STEP(FlowStep06)
ORVANE_FLOW_STEP(FlowStep07)
ORVANE_FLOW_STEP(FlowStep08)
ORVANE_FLOW_STEP(FlowStep09)
ORVANE_FLOW_STEP(FlowStep10)
ORVANE_FLOW_STEP(FlowStep11)
ORVANE_FLOW_STEP(FlowStep12)
ORVANE_FLOW_STEP(FlowStep13)
ORVANE_FLOW_STEP(FlowStep14)
#undef ORVANE_FLOW_STEP

// Keeps a position in a fixed chain of fifteen steps: started at one of eight entry points, moved
// one step per event sent to Machine (each step takes exactly one event), updated every frame
// while a subscription of Begin or Restart lives.
//
// As a flow machine: Reset builds the machine, Setup picks the start step, Start enters it, and
// each subscription of Trigger updates the machine once per frame (and passes the frame on).
class FlowMachineOwner : public engine::MonoBehaviour, public IFlowMachine {
public:
    std::unique_ptr<FlowStepMachine> Machine;

    // BuildMachine, then Restart.
    rx::Disposable Begin(int32_t kind, int32_t variant);
    // SetStartStep, one update entering the start step, then the per-frame update; the caller
    // disposes the subscription. A bad entry point fails at that update (std::logic_error); a
    // machine that has already run refuses the start step (std::logic_error).
    rx::Disposable Restart(int32_t kind, int32_t variant);
    void BuildMachine();
    // Kind 0 (any variant) starts at step 0; kinds 1 to 7 with variant 0 or 1 at steps 1, 3, 5,
    // ..., 13. Anything else sets no start step.
    void SetStartStep(int32_t kind, int32_t variant);
    // std::logic_error before BuildMachine.
    void UpdateMachine();

    void Reset() override { BuildMachine(); }
    void Setup(int32_t kind, int32_t variant) override { SetStartStep(kind, variant); }
    void Start() override { UpdateMachine(); }
    rx::Observable<rx::Unit> Trigger() override;

private:
    FlowStepMachine& CheckedMachine() const;
};

}  // namespace orvane
