#include "gameplay/SceneBootstrap.h"

#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void SceneBootstrap::Start() { GlobalGameState::SetSceneBootstrap(engine::Ref<SceneBootstrap>(this)); }

bool SceneBootstrap::TryGetNamedObject(const std::string& name, engine::Ref<engine::GameObject>& object) const {
    const auto it = NamedObjects.find(name);
    if (it == NamedObjects.end()) return false;
    object = it->second;
    return true;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneBootstrap, SceneBootstrap)
