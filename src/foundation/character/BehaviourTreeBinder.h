#pragma once

#include "character/ai/BehaviourTreeSwitch.h"

#include "bt/BehaviorTree.h"
#include "bt/ExternalBehaviorTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

// Attaches a behaviour tree and its switch to a character object and starts them.
class BehaviourTreeBinder {
public:
    virtual ~BehaviourTreeBinder() = default;

    engine::Ref<BehaviourTreeSwitch> Switch;
    engine::Ref<bt::BehaviorTree> Tree;

    // Finds (or adds) the target's switch and tree component, and disables the tree.
    // A null target is a null access.
    void Attach(const engine::Ref<engine::GameObject>& target);
    // Installs the asset on the tree (restarting when it completes), makes the switch the target's
    // driver and resets and enables the switch. Returns the driver's rebind check; false when the
    // target has no command forwarder.
    bool Run(const engine::Ref<engine::GameObject>& target, const engine::Ref<bt::ExternalBehaviorTree>& asset);
    // Attach, then Run.
    virtual bool Bind(const engine::Ref<engine::GameObject>& target, const engine::Ref<bt::ExternalBehaviorTree>& asset) = 0;
};

}  // namespace orvane
