/*
 * Prepares a target's switch and tree in Attach, then installs the asset and starts driving in
 * Run, which uses the Tree and Switch that Attach stored.
 */
#include "foundation/character/BehaviourTreeBinder.h"

namespace orvane {

void BehaviourTreeBinder::Attach(const engine::Ref<engine::GameObject>& target) {
    engine::GameObject& object = *target;
    Switch = hooks_.FindOrAddSwitch ? hooks_.FindOrAddSwitch(object) : engine::Ref<BehaviourTreeSwitch>();
    Tree = object.GetComponent<bt::BehaviorTree>();
    if (!Tree) Tree = object.AddComponent<bt::BehaviorTree>();
    Tree->set_enabled(false);
}

bool BehaviourTreeBinder::Run(const engine::Ref<engine::GameObject>& target,
                              const engine::Ref<bt::ExternalBehaviorTree>& asset) {
    Tree->SetExternalBehavior(asset);
    Tree->SetRestartWhenComplete(true);
    // Without a Drive hook this returns false, although the asset is already installed.
    return hooks_.Drive && hooks_.Drive(*target, Switch);
}

}  // namespace orvane
