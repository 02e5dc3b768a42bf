/*
 * Builds the state machine of a battle and drives it once per frame. Setup keeps the context,
 * hides the field objects, wires the transitions and enters the set-up state; from then on the
 * states move the flow by the events they raise. Stop ends the per-frame updates and shows the
 * field objects again, but keeps the machine and the phase timer. FieldObjects is looked up only
 * in Setup, so the later showing in Stop works on the component found there.
 */
#include "flow/battle/BattleFlowController.h"

#include "presentation/scene/IGameObjectList.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/IFlowContext.h"
#include "flow/battle/states/BattleClosedState.h"
#include "flow/battle/states/BattleEndState.h"
#include "flow/battle/states/BattleIntroState.h"
#include "flow/battle/states/BattlePhaseState.h"
#include "flow/battle/states/BattleSetupState.h"
#include "flow/battle/states/ScriptedPhaseState.h"
#include "flow/battle/states/TargetFlagWaitState.h"
#include "flow/battle/states/TimedWaitState.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/time/ITimer.h"
#include "presentation/time/TimerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

namespace orvane {

namespace {

// Any missing link, from the directory to a component that is an IGameObjectList, gives an empty
// reference, and ShowFieldObjects then does nothing.
engine::Ref<engine::Component> FindFieldObjects() {
    const auto directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    const engine::Ref<engine::Object> found = directory->Registry->TryGetObject(BattleFlowController::FieldObjectsName);
    auto* object = dynamic_cast<engine::GameObject*>(found.get());
    if (!object) return {};
    for (const auto& component : object->GetComponents<engine::Component>())
        if (dynamic_cast<IGameObjectList*>(component.get())) return component;
    return {};
}

}  // namespace

void BattleFlowController::Setup(IFlowContext& context) {
    Context = &context;
    FieldObjects = FindFieldObjects();
    ShowFieldObjects(false);
    // The old subscription ends before the machine is replaced, so no frame update reaches a
    // machine that has no start state yet.
    UpdateSubscription.Dispose();
    BuildMachine();
    FlowMachine->SetStartState<BattleSetupState>();
    FlowMachine->Update();
    Subscribe();
}

void BattleFlowController::BuildMachine() {
    FlowMachine = std::make_unique<Machine>(this);
    Machine& m = *FlowMachine;
    using E = BattleFlowEvent;
    m.AddTransition<BattleSetupState, BattlePhaseState>(E::NormalEntry);
    m.AddTransition<BattleSetupState, ScriptedPhaseState>(E::ScriptedEntry);
    m.AddTransition<BattleSetupState, BattleIntroState>(E::Intro);
    m.AddTransition<BattleIntroState, BattlePhaseState>(E::NormalEntry);
    // The loop of a battle with several entries: each finished normal entry goes back to the
    // set-up. The scripted entry has no such way back and leads only to the flag wait or the end.
    m.AddTransition<BattlePhaseState, BattleSetupState>(E::NextEntry);
    m.AddTransition<BattlePhaseState, TargetFlagWaitState>(E::TargetFlagWait);
    m.AddTransition<BattlePhaseState, TimedWaitState>(E::TimedWait);
    m.AddTransition<TimedWaitState, TargetFlagWaitState>(E::TargetFlagWait);
    m.AddTransition<TimedWaitState, BattleEndState>(E::BattleOver);
    m.AddTransition<ScriptedPhaseState, TargetFlagWaitState>(E::TargetFlagWait);
    m.AddTransition<BattlePhaseState, BattleEndState>(E::BattleOver);
    m.AddTransition<ScriptedPhaseState, BattleEndState>(E::BattleOver);
    m.AddTransition<TargetFlagWaitState, BattleEndState>(E::BattleOver);
    m.AddTransition<BattleEndState, BattleClosedState>(E::Close);
}

// Keeps Context, FieldObjects and EntryCounter, so the battle goes on with the current entry on a
// fresh machine.
void BattleFlowController::Restart() {
    BuildMachine();
    FlowMachine->SetStartState<BattleSetupState>();
    FlowMachine->Update();
    Subscribe();
}

void BattleFlowController::Subscribe() {
    // Disposing first leaves one subscription; two would update the machine twice per frame.
    UpdateSubscription.Dispose();
    UpdateSubscription = rx::UpdateAsObservable(this).Subscribe([this](const rx::Unit&) {
        if (FlowMachine) FlowMachine->Update();
    });
}

void BattleFlowController::ShowFieldObjects(bool shown) const {
    if (auto* list = dynamic_cast<IGameObjectList*>(FieldObjects.get())) list->SetExitObjectsActive(shown);
}

void BattleFlowController::Stop() {
    ShowFieldObjects(true);
    UpdateSubscription.Dispose();
    UpdateSubscription = {};
    // The next battle starts at the first entry of the phase table.
    EntryCounter = 0;
    // Taken off the manager but kept, paused: the field's outcome reads the battle's time after
    // the stop. The next battle's first entry releases it.
    if (PhaseTimer) {
        // The pause does not depend on the manager, so it is made even when there is none.
        PhaseTimer->Pause();
        if (const auto timers = GlobalGameState::Timers()) timers->Remove(*PhaseTimer);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleFlowController, BattleFlowController)
