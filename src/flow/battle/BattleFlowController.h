#pragma once

#include "character/machine/CharacterStateMachine.h"
#include "flow/battle/BattleFlowEvent.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

class IFlowContext;
class IGameObjectList;
class ITimer;

// Runs one battle of the context, entry by entry: set-up, the boss intro, a normal or scripted
// entry, the waits before the end, the end and the closed state.
class BattleFlowController : public engine::MonoBehaviour {
public:
    using Machine = CharacterStateMachine<BattleFlowController, BattleFlowEvent>;
    using State = Machine::State;

    // The scene object whose field objects are hidden during a battle.
    static constexpr const char* FieldObjectsName = "FieldObjectList";
    // The phase name until a set-up replaces it; any other name makes the last entry wait that
    // many seconds before it ends.
    static constexpr const char* DefaultPhaseName = "BattlePhaseTable";
    // The running time of the last battle, written when its last entry ends.
    static inline float BattleTime = 0.0f;

    std::unique_ptr<Machine> FlowMachine;
    IFlowContext* Context = nullptr;
    rx::Disposable UpdateSubscription;
    // The component of the field object list (an IGameObjectList), or none.
    engine::Ref<engine::Component> FieldObjects;
    // The battle's running-time timer, created by the phase state.
    std::shared_ptr<ITimer> PhaseTimer;
    // Phase entries finished so far: the index of the current entry in the phase table.
    std::int32_t EntryCounter = 0;
    std::string PhaseName = DefaultPhaseName;

    // Keeps the context, hides the field objects, builds the machine and enters the set-up.
    void Setup(IFlowContext& context);
    // The machine with the fourteen transitions of the battle course.
    void BuildMachine();
    // Enters the set-up again and runs the machine every frame.
    void Restart();
    // Ends the run: field objects shown, no more updates, the counter 0 and the phase timer
    // paused and taken off the timer manager (still readable until the next battle).
    void Stop();
    void CountPhaseEntry() { ++EntryCounter; }

private:
    void Subscribe();
    void ShowFieldObjects(bool shown) const;
};

}  // namespace orvane
