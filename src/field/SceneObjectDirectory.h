#pragma once

#include "presentation/NamedObjectRegistry.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

#include <memory>

namespace orvane {

class CharacterBase;

using SceneObjectRegistry = NamedObjectRegistry<CharacterBase, engine::Object>;

// The scene's directory of named objects: creates the registry and publishes itself in the global
// hub when it wakes.
class SceneObjectDirectory : public engine::MonoBehaviour {
public:
    std::shared_ptr<SceneObjectRegistry> Registry;

    void Awake() override;
};

}  // namespace orvane
