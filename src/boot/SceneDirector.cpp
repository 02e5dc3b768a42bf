/*
 * Makes the scene director's type known to the engine's registry.
 */
#include "boot/SceneDirector.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

ENGINE_REGISTER_TYPE(SceneDirector)

}  // namespace orvane
