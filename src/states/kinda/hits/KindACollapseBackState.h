#pragma once

#include "states/kinda/hits/KindACollapseState.h"

namespace orvane {

// Kind-A back ground collapse.
class KindACollapseBackState : public KindACollapseState {
public:
    KindACollapseBackState() : KindACollapseState({144, 145, 146}, true) {}
};

}  // namespace orvane
