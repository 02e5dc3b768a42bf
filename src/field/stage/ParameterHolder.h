#pragma once

#include "field/stage/KindDParams.h"

#include "engine/core/MonoBehaviour.h"

#include <memory>

namespace orvane {

// A component that carries a parameter block.
class ParameterHolder : public engine::MonoBehaviour {
public:
    std::shared_ptr<ParameterBlock> Parameters;

    // The block when it is a kind-D block, else none.
    KindDParams* GetParameterSetB() const { return dynamic_cast<KindDParams*>(Parameters.get()); }
};

}  // namespace orvane
