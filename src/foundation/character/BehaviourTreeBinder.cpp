#include "foundation/character/BehaviourTreeBinder.h"

#include "character/commands/CommandForwarder.h"

#include "engine/core/Debug.h"

namespace orvane {

void BehaviourTreeBinder::Attach(const engine::Ref<engine::GameObject>& target) {
    Switch = target->GetComponent<BehaviourTreeSwitch>();
    Tree = target->GetComponent<bt::BehaviorTree>();
    if (!Switch) Switch = target->AddComponent<BehaviourTreeSwitch>();
    if (!Tree) Tree = target->AddComponent<bt::BehaviorTree>();
    Tree->set_enabled(false);
}

bool BehaviourTreeBinder::Run(const engine::Ref<engine::GameObject>& target,
                              const engine::Ref<bt::ExternalBehaviorTree>& asset) {
    Tree->SetExternalBehavior(asset);
    Tree->SetRestartWhenComplete(true);
    const engine::Ref<CommandForwarder> driverSlot = target->GetComponent<CommandForwarder>();
    if (driverSlot) driverSlot->SetDriver(Switch);
    else engine::Debug::LogWarning("BehaviourTreeBinder: the target has no CommandForwarder", target.get());
    Switch->Reset();
    Switch->Enable();
    return driverSlot && driverSlot->Rebind();
}

}  // namespace orvane
