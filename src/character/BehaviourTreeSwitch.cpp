/*
 * Looks up the object's behaviour tree and starts it on demand; Enable returns early while Tree is
 * empty.
 */
#include "character/BehaviourTreeSwitch.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void BehaviourTreeSwitch::Reset() {
    Tree = GetComponent<bt::BehaviorTree>();
    set_enabled(static_cast<bool>(Tree));
}

void BehaviourTreeSwitch::Enable() {
    if (!enabled() || !Tree) return;
    Tree->set_enabled(true);
    // A tree that already runs is not started a second time.
    if (Tree->ExecutionStatus() != bt::TaskStatus::Running) Tree->EnableBehavior();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BehaviourTreeSwitch, BehaviourTreeSwitch)
