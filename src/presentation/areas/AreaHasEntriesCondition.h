#pragma once

#include "bt/Task.h"

namespace orvane {

// Behaviour-tree condition: succeeds when the current area definition lists at least one event
// entry, fails when there is no area, no list or an empty one.
class AreaHasEntriesCondition : public bt::Conditional {
public:
    bt::TaskStatus OnUpdate() override;
};

}  // namespace orvane
