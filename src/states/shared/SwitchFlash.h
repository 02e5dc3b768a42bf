#pragma once

#include "foundation/character/MaterialColorFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace orvane {

// A copy of a switch flash prefab at the position with the identity rotation, and its flash
// component; none without the prefab or the component (the switch goes on without its flash).
inline engine::Ref<MaterialColorFlash> SpawnSwitchFlash(const engine::Ref<engine::GameObject>& prefab,
                                                        const engine::Vector3& position) {
    if (!prefab) return {};
    const engine::Ref<engine::GameObject> flash =
        engine::Object::Instantiate(prefab, position, engine::Quaternion::identity());
    return flash->GetComponent<MaterialColorFlash>();
}

// A switch flash at the point, released out of origin (MaterialColorFlash::FlashAsync); none without
// the prefab, the point or the flash component.
inline engine::Ref<MaterialColorFlash> ReleaseSwitchFlash(const engine::Ref<engine::GameObject>& prefab,
                                                          const engine::Ref<engine::Transform>& point,
                                                          const engine::Ref<engine::Transform>& origin) {
    if (!point) return {};
    const engine::Ref<MaterialColorFlash> flash = SpawnSwitchFlash(prefab, point->position());
    if (flash) MaterialColorFlash::FlashAsync(flash, origin);
    return flash;
}

}  // namespace orvane
