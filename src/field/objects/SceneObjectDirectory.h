#pragma once

#include "field/objects/SceneNamedObjectRegistry.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

#include <memory>

namespace orvane {

// The scene's directory of named objects: creates the registry and publishes itself in the global
// hub when it wakes, and binds the registry's spawners when it starts (after every wake of the
// scene, so the scene's prefab registry is there by then).
class SceneObjectDirectory : public engine::MonoBehaviour {
public:
    std::shared_ptr<SceneNamedObjectRegistry> Registry;

    void Awake() override;
    void Start() override;
};

}  // namespace orvane
