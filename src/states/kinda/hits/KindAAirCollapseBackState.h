#pragma once

#include "states/kinda/hits/KindACollapseState.h"

namespace orvane {

// Kind-A air collapse to the back downed pose.
class KindAAirCollapseBackState : public KindACollapseState {
public:
    KindAAirCollapseBackState() : KindACollapseState({152, 153, 154}, false) {}
};

}  // namespace orvane
