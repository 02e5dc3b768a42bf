#pragma once

#include "foundation/core/collections/SerializableDictionary.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <string>

namespace orvane {

// The component of every field scene that sets up the scene's shared objects when the scene
// starts, and looks up the scene's named objects.
class SceneBootstrap : public engine::MonoBehaviour {
public:
    // Scene objects by name, set in the scene.
    SerializableDictionary<std::string, engine::Ref<engine::GameObject>> NamedObjects;

    // False when the name is not in NamedObjects; the object found may have been destroyed since.
    bool TryGetNamedObject(const std::string& name, engine::Ref<engine::GameObject>& object) const;

    static void DescribeFields(engine::Fields<SceneBootstrap>& f) { f("NamedObjects", &SceneBootstrap::NamedObjects); }

protected:
    void Start() override;
};

}  // namespace orvane
