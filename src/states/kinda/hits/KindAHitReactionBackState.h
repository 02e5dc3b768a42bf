#pragma once

#include "states/kinda/hits/KindAHitReactionState.h"

namespace orvane {

// Kind-A hit reaction of a hit from behind (id 43, animations 77 to 82; the hit voice; pushed by the
// guard push-back). Command 51 is sent and then held or passed as any other command.
class KindAHitReactionBackState : public KindAHitReactionStateOf<43> {
public:
    KindAHitReactionBackState() : KindAHitReactionStateOf<43>({77, 78, 79}, {80, 81, 82}, -1.0f, true) {}

protected:
    bool Command51Stops() const override { return false; }
};

}  // namespace orvane
