#include "field/objects/SceneObjectDirectory.h"

#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void SceneObjectDirectory::Awake() {
    GlobalGameState::SetSceneObjects(engine::Ref<SceneObjectDirectory>(this));
    Registry = std::make_shared<SceneNamedObjectRegistry>();
}

void SceneObjectDirectory::Start() { Registry->ResetSpawners(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneObjectDirectory, SceneObjectDirectory)
