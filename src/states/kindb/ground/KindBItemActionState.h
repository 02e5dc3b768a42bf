#pragma once

#include "character/modules/GroundLockModule.h"
#include "foundation/character/AsyncParticleController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"
#include "states/kindb/KindBStateOf.h"

#include "engine/core/Exceptions.h"

namespace orvane {

// Kind-B action state of id 2: an item action, standing still while animation 2 plays once; the
// item clip's first signal starts the item service's item-use effect, when it has one.
class KindBItemActionState : public KindBStateOf<2> {
public:
    static constexpr int ItemAnimation = 2;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override {
        Stop();
        Play(ItemAnimation);
    }
    void OnRelayTick1() override {
        const std::shared_ptr<ItemService> items = GlobalGameState::Items();
        if (!items) throw engine::NullReferenceException("There is no item service.");
        if (const engine::Ref<AsyncParticleController> effect = items->FirstReadyPickup()) effect->RunAsync().Forget();
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, ItemAnimation)) Send(0);
    }
};

}  // namespace orvane
