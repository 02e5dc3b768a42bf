#pragma once

#include "states/kinda/hits/KindACollapseState.h"

namespace orvane {

// Kind-A front ground collapse, five animations; at exactly 0 hit points of its own status always the second.
class KindACollapseFrontState : public KindACollapseState {
public:
    KindACollapseFrontState() : KindACollapseState({136, 138, 137, 139, 140}, true) {}
protected:
    int32_t PickIndex() override;
};

}  // namespace orvane
