#pragma once

#include "foundation/character/AsyncParticleController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"
#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 2: starts the current item-use effect, when there is one, and returns
// to the idle within the update that entered it. No animation, no velocity change.
class KindCItemActionState : public KindCStateOf<2> {
protected:
    void OnEnter() override {
        if (const auto items = GlobalGameState::Items())
            if (const engine::Ref<AsyncParticleController> effect = items->FirstReadyPickup()) effect->RunAsync().Forget();
        Send(0);
    }
};

}  // namespace orvane
