#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/modules/GroundLockModule.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace orvane {

// A phase of the kind-A rest action (state 46): the body held in place, the mover stopped and
// animation Entry cross-faded to on entry.
template <int32_t Entry>
class KindARestPhaseState : public KindAStateOf<46> {
public:
    static constexpr int32_t EntryIndex = Entry;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(
            std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&KindAGroundParts::Mover(Owner()))));
    }

    void StartPhase() {
        KindACharacter& owner = Owner();
        KindAGroundParts::Mover(owner).SetMoveInput(engine::Vector3::zero());
        KindAGroundParts::Animation(owner).CrossFade(Entry, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }
};

}  // namespace orvane
