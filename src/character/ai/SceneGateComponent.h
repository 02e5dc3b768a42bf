#pragma once

#include "engine/core/MonoBehaviour.h"
#include "rx/ReactiveProperty.h"

namespace orvane {

// A scene's gate that behaviour trees wait on: open while its value is true. The scene registers its
// object under a fixed name in the scene registry; scene code opens and closes it.
class SceneGateComponent : public engine::MonoBehaviour {
public:
    // The name the gate's object is registered under.
    static constexpr const char* RegistryName = "SceneGate";

    rx::ReactiveProperty<bool> IsOpen{false};
};

}  // namespace orvane
