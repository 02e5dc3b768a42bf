/*
 * Connects the character code's FieldHooks to the field's physics, layer and area functions during
 * static initialisation, so callers reach them through the hooks alone. The recovery depth is
 * worked out on each call from the scene as it is then.
 */
#include "character/hooks/FieldHooks.h"
#include "field/map/AreaBounds.h"
#include "field/map/StartMarker.h"
#include "field/stage/LayerUtil.h"
#include "field/stage/PhysicsQuery.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/Object.h"

#include <optional>

namespace orvane {
namespace {

// A StartMarker's z wins over the area bounds. Without one, the smallest z of the bounds' points
// counts: 3, -2 and 5 give -2. With neither, or with no set point, the result is empty.
std::optional<float> FallRecoveryDepth() {
    std::optional<float> depth;
    if (const auto marker = engine::Object::FindObjectOfType<StartMarker>()) {
        depth = marker->transform()->position().z;
    } else if (const auto bounds = GlobalGameState::AreaBounds()) {
        for (const auto& point : bounds->Points) {
            if (!point) continue;
            const float z = point->transform()->position().z;
            if (!depth || z < *depth) depth = z;
        }
    }
    return depth;
}

const bool fieldHooksRegistered = [] {
    FieldHooks::SnapToGroundHook = &PhysicsQuery::SnapToGround;
    FieldHooks::TrySnapToGroundHook = &PhysicsQuery::TrySnapToGround;
    FieldHooks::RaycastFlagsHook = &PhysicsQuery::RaycastFlags;
    FieldHooks::RecoveryDepthHook = &FallRecoveryDepth;
    FieldHooks::SetNormalLayerHook = [](const engine::Ref<engine::GameObject>& body) { LayerUtil::SetNamedLayer(body); };
    FieldHooks::SetWalkLayerHook = [](const engine::Ref<engine::GameObject>& body) { LayerUtil::SetSecondNamedLayer(body); };
    return true;
}();

}  // namespace
}  // namespace orvane
