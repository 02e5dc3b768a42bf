#pragma once

#include "states/kinda/hits/KindAHitReactionState.h"

namespace orvane {

// Kind-A hit reaction of a hit from the front (id 42, animations 70 and 72 to 76; no voice; push
// factor 1). Command 51 is sent and nothing more.
class KindAHitReactionFrontState : public KindAHitReactionStateOf<42> {
public:
    KindAHitReactionFrontState() : KindAHitReactionStateOf<42>({70, 72, 73}, {74, 75, 76}, 1.0f, false) {}

protected:
    bool Command51Stops() const override { return true; }
};

}  // namespace orvane
