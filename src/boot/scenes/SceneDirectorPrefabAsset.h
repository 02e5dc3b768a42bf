#pragma once

#include "foundation/core/services/ISingletonObjectSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class SceneDirector;

// A data asset holding the scene director's prefab; the director's singleton builds its object
// from it, so that the director comes with its loading progress and screen transition.
class SceneDirectorPrefabAsset : public engine::ScriptableObject, public ISingletonObjectSource {
public:
    engine::Ref<engine::GameObject> Prefab;

    static void DescribeFields(engine::Fields<SceneDirectorPrefabAsset>& f);

    // Instantiates the prefab under the prefab's own name and returns its director (none, logged,
    // without a prefab).
    engine::Ref<SceneDirector> Create();
    // The object Create makes.
    engine::Ref<engine::GameObject> CreateObject() override;
};

}  // namespace orvane
