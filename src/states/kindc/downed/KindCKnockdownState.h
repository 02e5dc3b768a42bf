#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 54: lying knocked down (animation 89); every character's down time is
// scaled by the meal factor.
class KindCKnockdownState : public KnockdownStateOf<KindCStateOf<54>, 89, 89> {
protected:
    bool MealShortensDownTime() const override { return true; }
};

}  // namespace orvane
