#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Publishes its object's forward vector (w = 0) as a global shader vector every frame.
class ShaderForwardPublisher : public engine::MonoBehaviour {
public:
    static constexpr const char* kVectorName = "_PublishedForward";

    void Update() override;
};

}  // namespace orvane
