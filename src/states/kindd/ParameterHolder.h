#pragma once

#include "gameplay/ActorView.h"
#include "gameplay/SmallTuningComponent.h"

namespace orvane {

// The actor view of a kind-D character, whose block is a small block (a KindDParams in its scenes).
class ParameterHolder : public ActorView {
public:
    // The view's block when it is a small block or derived from one, else none.
    SmallTuningComponent* GetParameterSetB() const { return dynamic_cast<SmallTuningComponent*>(Params.get()); }
};

}  // namespace orvane
