/*
 * Binds in a single call, with Attach first because Run dereferences the Tree that Attach stores.
 */
#pragma once

#include "foundation/character/BehaviourTreeBinder.h"

namespace orvane {

class BehaviourTreeBinderA final : public BehaviourTreeBinder {
public:
    bool Bind(const engine::Ref<engine::GameObject>& target, const engine::Ref<bt::ExternalBehaviorTree>& asset) override {
        Attach(target);
        return Run(target, asset);
    }
};

}  // namespace orvane
