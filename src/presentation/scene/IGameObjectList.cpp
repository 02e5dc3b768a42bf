/*
 * Looks the exit hub up by name in the current scene's registry and asks the object found for the
 * interface.
 */
#include "presentation/scene/IGameObjectList.h"

#include "foundation/scene/SceneDirectoryBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include <string>

namespace orvane {

engine::Ref<IGameObjectList> IGameObjectList::FindHub() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    const engine::Ref<engine::Object> found = directory->Registry->TryGetObject(std::string(HubObjectName));
    // The registry holds general engine objects; an entry that is not a game object ends in null
    // here.
    auto* object = dynamic_cast<engine::GameObject*>(found.get());
    if (!object) return {};
    return object->GetComponent<IGameObjectList>();
}

}  // namespace orvane
