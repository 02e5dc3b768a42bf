#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-B action state of id 54: lying knocked down (animation 90 facing +x, else 89); only a
// player-side character's down time is shortened by its meal.
class KindBKnockdownState : public KnockdownStateOf<KindBStateOf<54>, 89, 90> {
protected:
    bool MealShortensDownTime() const override { return Kind().IsPlayerSide(); }
};

}  // namespace orvane
