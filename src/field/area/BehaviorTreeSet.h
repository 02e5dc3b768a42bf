#pragma once

#include "bt/ExternalBehaviorTree.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// The behaviour trees of a placed character for one milestone level, indexed by chart column.
struct BehaviorTreeSet {
    std::vector<engine::Ref<bt::ExternalBehaviorTree>> Trees;

    BehaviorTreeSet() = default;
    explicit BehaviorTreeSet(std::vector<engine::Ref<bt::ExternalBehaviorTree>> trees) : Trees(std::move(trees)) {}
    void Add(const engine::Ref<bt::ExternalBehaviorTree>& tree) { Trees.push_back(tree); }

    static void DescribeFields(engine::Fields<BehaviorTreeSet>& f) { f("Trees", &BehaviorTreeSet::Trees); }
};

}  // namespace orvane
