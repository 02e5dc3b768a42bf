/*
 * Switches a serialized list of objects on or off together, skipping entries that hold no live
 * object.
 */
#include "ui/hud/HudStatusGroup.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void HudStatusGroup::SetVisible(bool visible) {
    for (const engine::Ref<engine::GameObject>& object : StatusObjects)
        if (object) object->SetActive(visible);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HudStatusGroup, HudStatusGroup)
