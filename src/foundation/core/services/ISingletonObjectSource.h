#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

// A resource that builds the game object carrying a component service.
class ISingletonObjectSource {
public:
    virtual ~ISingletonObjectSource() = default;
    virtual engine::Ref<engine::GameObject> CreateObject() = 0;
};

}  // namespace orvane
