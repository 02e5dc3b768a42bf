/*
 * Finds the player's object through the scene directory.
 */
#include "foundation/character/PlayerControllerAccess.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/scene/SceneDirectoryBase.h"

namespace orvane {

engine::Ref<engine::Object> PlayerControllerAccess::SceneObject() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    // Without a directory or its registry the result is empty, which InScene passes on to Find.
    if (!directory || !directory->Registry) return {};
    return directory->FindRegisteredObject(ObjectName);
}

}  // namespace orvane
