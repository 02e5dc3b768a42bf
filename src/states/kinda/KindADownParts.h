#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/machine/CharacterStateSupport.h"
#include "character/modules/GroundLockModule.h"
#include "character/modules/IStateModule.h"
#include "character/modules/PlayAnimationModule.h"
#include "character/status/StatusSetup.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindACharacter.h"
#include "states/kinda/KindAGroundParts.h"

#include "engine/core/Exceptions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

// What the kind-A hit-reaction and downed states read of their owner; a missing part is a null access.
struct KindADownParts {
    // Whether the character's life is used up (its depleted flag): no air recovery then.
    static bool LifeDepleted(const KindACharacter& owner) {
        const auto* life = dynamic_cast<const IRangeFlags*>(owner.Parameters().Status.get());
        if (!life) throw engine::NullReferenceException("The character has no life range.");
        return life->IsDepleted();
    }
    // The down gauge (the status component's body gauge) back at its minimum.
    static void ResetDownGauge(const KindACharacter& owner) {
        IIntRange* gauge = owner.Parameters().BodyGauge.get();
        if (!gauge) throw engine::NullReferenceException("The character has no down gauge.");
        gauge->SetValue(gauge->Minimum());
    }
    // The modules of the knock-down and get-up states: animation entry on entry, the body held in place.
    static void AddAnimationAndGroundLock(std::vector<std::unique_ptr<IStateModule>>& modules, const KindACharacter& owner,
                                          int32_t entry) {
        modules.push_back(
            std::make_unique<PlayAnimationModule>(engine::Ref<CharacterAnimation>(&KindAGroundParts::Animation(owner)), entry));
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&KindAGroundParts::Mover(owner))));
    }
    // A computer-controlled character of one of the shared kinds.
    static bool ShowsGetUpProfile(const KindACharacter& owner) {
        return !owner.CompareTag(CharacterBase::kPlayerSideTag) && CharacterStateSupport::IsSharedKind(owner.KindCode);
    }
};

}  // namespace orvane
