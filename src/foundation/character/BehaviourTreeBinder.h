#pragma once

#include "bt/BehaviorTree.h"
#include "bt/ExternalBehaviorTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

class BehaviourTreeSwitch;

// What the binder does with the character framework's components; the framework sets them when the
// library loads. Unset, no switch is found or added and nothing drives the target.
struct BehaviourTreeBinderHooks {
    // The target's switch, added when it has none.
    engine::Ref<BehaviourTreeSwitch> (*FindOrAddSwitch)(engine::GameObject& target) = nullptr;
    // Makes the switch the target's command driver (a warning when the target has no command forwarder),
    // resets and enables the switch, and returns the forwarder's rebind check (false without one).
    bool (*Drive)(engine::GameObject& target, const engine::Ref<BehaviourTreeSwitch>& treeSwitch) = nullptr;
};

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

    // Returns the hooks set before.
    static BehaviourTreeBinderHooks SetHooks(const BehaviourTreeBinderHooks& hooks) {
        const BehaviourTreeBinderHooks old = hooks_;
        hooks_ = hooks;
        return old;
    }

private:
    static inline constinit BehaviourTreeBinderHooks hooks_{};
};

}  // namespace orvane
