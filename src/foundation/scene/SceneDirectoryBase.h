#pragma once

#include "foundation/scene/SceneNamedObjectRegistry.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane {

class CharacterBase;

// The scene's object directory as the global hub holds it: the scene's registry of named objects.
// The field's SceneObjectDirectory derives from it, creates the registry and publishes itself.
class SceneDirectoryBase : public engine::MonoBehaviour {
public:
    std::shared_ptr<SceneNamedObjectRegistry> Registry;

    // The registry's lookup by name and its characters in registration order, for code that does
    // not see the registry's definition. Registry must be set.
    virtual engine::Ref<engine::Object> FindRegisteredObject(const std::string& name) const = 0;
    virtual const std::vector<engine::Ref<CharacterBase>>& RegisteredCharacters() const = 0;
};

}  // namespace orvane
