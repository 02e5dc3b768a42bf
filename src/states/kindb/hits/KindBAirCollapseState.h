#pragma once

#include "states/kindb/hits/KindBCollapseState.h"

namespace orvane {

// Kind-B action state of id 72: the collapse from the air, a knock-back or lying (animation 151
// facing +x, else 148); then the downed pose.
class KindBAirCollapseState : public KindBCollapseBase<148, 151> {
protected:
    void OnEnter() override { CollapseWithSound(); }
};

}  // namespace orvane
