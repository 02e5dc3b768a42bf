#pragma once

#include "field/stage/KindDParams.h"
#include "gameplay/ActorView.h"

namespace orvane {

// The actor view of a kind-D character, whose block is the small kind-D block.
class ParameterHolder : public ActorView {
public:
    // The view's block when it is a kind-D block, else none (a full CharacterParams is none).
    KindDParams* GetParameterSetB() const { return dynamic_cast<KindDParams*>(Params.get()); }
};

}  // namespace orvane
