#include "field/FieldCameraController.h"

#include "foundation/core/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void FieldCameraController::Awake() {
    GlobalGameState::SetCameraService(engine::Ref<FieldCameraController>(this));
}

void FieldCameraController::SetPathPointX(int32_t index, float x) {
    if (!Path || index < 0 || index >= static_cast<int32_t>(Path->m_Waypoints.size())) return;
    Path->m_Waypoints[static_cast<size_t>(index)].position.x = x;
    Path->InvalidateDistanceCache();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FieldCameraController, FieldCameraController)
