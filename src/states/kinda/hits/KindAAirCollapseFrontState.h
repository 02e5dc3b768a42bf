#pragma once

#include "states/kinda/hits/KindACollapseState.h"

namespace orvane {

// Kind-A air collapse to the front downed pose.
class KindAAirCollapseFrontState : public KindACollapseState {
public:
    KindAAirCollapseFrontState() : KindACollapseState({148, 149, 150}, false) {}
};

}  // namespace orvane
