#pragma once

#include "character/CharacterStateSupport.h"
#include "character/StatusSetup.h"
#include "foundation/core/IRangeFlags.h"
#include "states/kinda/KindACharacter.h"

#include "engine/core/Exceptions.h"

#include <cstdint>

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
    // A computer-controlled character of one of the shared kinds.
    static bool ShowsGetUpProfile(const KindACharacter& owner) {
        return !owner.CompareTag(CharacterBase::kPlayerSideTag) && CharacterStateSupport::IsSharedKind(owner.KindCode);
    }
};

}  // namespace orvane
