#pragma once

#include "character/CharacterCommandSource.h"

#include "bt/BehaviorTree.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The command source of a computer-controlled character: starts and pauses the behaviour tree on its object.
class BehaviourTreeSwitch : public CharacterCommandSource {
public:
    // The behaviour-tree component of the object.
    engine::Ref<bt::BehaviorTree> Tree;

    // Caches the object's tree component again; this component is enabled exactly when one was found.
    void Reset();
    // While this component is enabled: enables the tree component and starts the tree unless it runs.
    void Enable();

    static void DescribeFields(engine::Fields<BehaviourTreeSwitch>& f) { f("Tree", &BehaviourTreeSwitch::Tree); }
};

}  // namespace orvane
