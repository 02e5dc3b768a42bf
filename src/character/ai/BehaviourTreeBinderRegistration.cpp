/*
 * Supplies BehaviourTreeBinder with its two hooks during static initialisation: one finds or adds
 * the switch on an object, the other makes it the driver of the object's commands and starts its
 * tree.
 */
#include "character/ai/BehaviourTreeSwitch.h"
#include "character/commands/CommandForwarder.h"
#include "foundation/character/BehaviourTreeBinder.h"

#include "engine/core/Debug.h"

namespace orvane {
namespace {

[[maybe_unused]] const bool behaviourTreeBinderRegistered = [] {
    BehaviourTreeBinderHooks hooks;
    hooks.FindOrAddSwitch = [](engine::GameObject& target) {
        engine::Ref<BehaviourTreeSwitch> found = target.GetComponent<BehaviourTreeSwitch>();
        return found ? found : target.AddComponent<BehaviourTreeSwitch>();
    };
    hooks.Drive = [](engine::GameObject& target, const engine::Ref<BehaviourTreeSwitch>& treeSwitch) {
        const engine::Ref<CommandForwarder> driverSlot = target.GetComponent<CommandForwarder>();
        if (driverSlot) driverSlot->SetDriver(treeSwitch);
        else engine::Debug::LogWarning("BehaviourTreeBinder: the target has no CommandForwarder", &target);
        // Reset comes first because it finds the tree and sets the enabled state that Enable
        // checks; without a tree, Enable does nothing.
        treeSwitch->Reset();
        treeSwitch->Enable();
        return driverSlot && driverSlot->Rebind();
    };
    BehaviourTreeBinder::SetHooks(hooks);
    return true;
}();

}  // namespace
}  // namespace orvane
